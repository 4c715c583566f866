#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "kernel/facade/IModalityManager.h"

namespace nuvo {

class AppModalView;
class Template;

/// A modal made from a template, or from a node that exists already. The root needs an AppModalView. A failure to open
/// is logged and reported as a close.
class AppModalHandle : public IModalHandle, public Tracked, public std::enable_shared_from_this<AppModalHandle> {
 public:
  explicit AppModalHandle(std::string templatePath, IModalMaskType maskType = IModalMaskType::Masked);
  /// After closing, the node goes back to its parent; one that had none is destroyed.
  explicit AppModalHandle(Ref<Node> node) : given_(std::move(node)) {}

  /// Free for the caller's use.
  std::string Id;

  /// Empty before it opens and after it has closed.
  Ref<AppModalView> ModalView() const { return view_; }

  std::string Name() const override;
  void Close() override;
  void Open() override;
  void MoveToBackground() override;
  void RetunToForeground() override;
  void Destroy() override;

 private:
  virtual void HandOverData(Node& root) {}
  Ref<Node> ObtainNode(bool& pooled);
  void OnViewClosed();

  std::string templatePath_;
  std::shared_ptr<Template> template_;
  Ref<Node> given_, originParent_;
  Ref<AppModalView> view_;
};

/// For `modalityManager->Add(MakeModal("UIPrefabs/Common/Gift"), true, false)`.
inline std::shared_ptr<AppModalHandle> MakeModal(std::string templatePath,
                                                 IModalMaskType maskType = IModalMaskType::Masked) {
  return std::make_shared<AppModalHandle>(std::move(templatePath), maskType);
}

/// A component on a modal's root that takes the handle's data, just before the modal opens.
template <class TData>
class IModalDataReceiver {
 public:
  virtual ~IModalDataReceiver() = default;
  virtual void SetData(const TData& data) = 0;
};

template <class TData>
class AppModalHandleOf : public AppModalHandle {
 public:
  /// `source` is a template's path or a node.
  template <class Source>
  AppModalHandleOf(Source source, TData data) : AppModalHandle(std::move(source)), Data(std::move(data)) {}

  TData Data;

 private:
  void HandOverData(Node& root) override {
    if (const auto receiver = root.Get<IModalDataReceiver<TData>>()) receiver->SetData(Data);
  }
};

}  // namespace nuvo
