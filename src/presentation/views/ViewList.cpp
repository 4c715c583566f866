#include "presentation/views/ViewList.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "kernel/application/GameApplication.h"
#include "kernel/facade/IAssetManager.h"
#include "kernel/log/CoreLogger.h"

namespace nuvo {
namespace {

constexpr std::string_view kLog = "GenericViewList";

void LoadIfNeeded(TemplateData& data) {
  if (data.itemTemplate || data.itemTemplatePath.empty()) return;
  data.itemTemplate = GameApplication::Instance()->GetAssetManager().GetResource<Template>(data.itemTemplatePath);
  if (!data.itemTemplate) CoreLogger::LogError(kLog, "there is no item template {}", data.itemTemplatePath);
}

}  // namespace

NUVO_COMPONENT(ViewList, templateDataFirst, templateData, objectList);
NUVO_COMPONENT(GenericViewList);

void ViewList::OnCreate() {
  if (!GameApplication::IsRegistered()) return;
  LoadIfNeeded(templateDataFirst);
  LoadIfNeeded(templateData);
  for (const Ref<Node>& object : std::vector(objectList))
    if (object) OnItemAdded(*object);
}

void ViewList::LoadItemTemplate(std::string path) {
  if (path != templateData.itemTemplatePath) templateData = {nullptr, std::move(path)};
  LoadIfNeeded(templateData);
}

Ref<Node> ViewList::AddObject() {
  const TemplateData& data = objectList.empty() && templateDataFirst.itemTemplate ? templateDataFirst : templateData;
  if (!data.itemTemplate) {
    CoreLogger::LogError(kLog, "the item template of {} is missing", Name());
    return {};
  }
  const Ref<Node> object = data.itemTemplate->Instantiate(&GetNode());
  if (!IsItem(*object)) {
    CoreLogger::LogError(kLog, "AddItem {} missing component {}", object->name, ItemTypeName());
    object->Destroy();
    return {};
  }
  objectList.push_back(object);
  OnItemAdded(*object);
  return object;
}

Ref<Node> ViewList::ObjectAt(int index) const {
  return index >= 0 && index < std::ssize(objectList) ? objectList[index] : nullptr;
}

int ViewList::IndexOf(const Node& object) const {
  const auto found = std::find(objectList.begin(), objectList.end(), &object);
  return found == objectList.end() ? -1 : int(found - objectList.begin());
}

void ViewList::RemoveItemAt(int index) {
  if (const Ref<Node> object = ObjectAt(index)) {
    OnItemRemoved(*object);
    object->Destroy();
  }
  if (index >= 0 && index < std::ssize(objectList)) objectList.erase(objectList.begin() + index);
}

void ViewList::Reset() {
  for (int index = int(objectList.size()) - 1; index >= 0; --index) RemoveItemAt(index);
}

}  // namespace nuvo
