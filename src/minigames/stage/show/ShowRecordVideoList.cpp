/*
 * Builds the strip of saved performances and fills, plays and deletes its tiles. BuildStrip makes
 * a tile for a readable record and at once dispatches the record's index, which the fresh tile
 * takes in Init. From then on a tile knows its record by show name and looks it up again in the
 * shared ShowRecordList when it is played or deleted. SetGridWidth must follow a change in the
 * number of tiles.
 */
#include "minigames/stage/show/ShowRecordVideoList.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/platform/GamePluginManager.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "game/texts/GameLocalization.h"
#include "minigames/stage/show/RecordVideoData.h"
#include "minigames/stage/show/ShowPicture.h"

namespace nuvo {
namespace {

// Never narrower than the list that shows it, so that a short strip sits in its middle, as the grid aligns it,
// rather than leaving the list's right side empty. The padding keeps the first tile's "new" star inside the list.
void SetGridWidth(Node& holder, int cells) {
  // Five cells of 100 with spacing 10 and a total padding of 20 need 500 + 40 + 20 = 560; in a
  // list 600 wide the holder becomes 600.
  const Ref<GridLayout> grid = holder.Get<GridLayout>();
  if (!grid || cells <= 0) return;
  float width = grid->cellSize.x * float(cells) + grid->spacing.x * float(cells - 1) + grid->padding.Total().x;
  if (const Ref<Node> list = holder.Parent()) width = std::max(width, list->GetRect().SizeDelta().x);
  holder.GetRect().SetSizeDelta({width, holder.GetRect().SizeDelta().y});
}

}  // namespace

NUVO_COMPONENT(ShowRecordVideoUIPopupView, targetGride);
NUVO_COMPONENT(ShowRecordVideoItemView, targetPreviwImage, titleContentText, fansNumText, newTagObj, OnPlay, OnDelete);

void ShowRecordVideoUIPopupView::OnRegister() { BuildStrip(); }

void ShowRecordVideoUIPopupView::BuildStrip() {
  if (!targetGride || !targetGride->Get<GridLayout>()) return;
  const std::shared_ptr<Template> tile = Template::LoadResource("Show/ShowRecordVideoItemPrefab");
  const std::shared_ptr<Template> empty = Template::LoadResource("Show/ShowRecordVideoEmtyPrefab");
  int made = 0;
  // Runs from the back of the list so the newest record comes first. An empty list starts at -1,
  // which leaves just the empty tiles.
  for (int index = int(recordStateModel->ShowRecordList->size()) - 1; index >= 0; --index) {
    if (!tile) continue;
    if (!RecordVideoData::ParseElement((*recordStateModel->ShowRecordList)[index])) {
      Log::Warning("The saved show {} cannot be read; it is left out of the list", index + 1);
      continue;
    }
    if (const Ref<Node> copy = tile->Instantiate(targetGride.Get())) {
      copy->SetLocalScale(Vec3(1));
      // The signal reaches the older tiles too. It has to follow each Instantiate directly, so
      // that the new tile is the one still waiting for an index.
      gameData->initRecordVideoItemSignal.Dispatch(index);
      ++made;
    }
  }
  for (int count = 0; count < 2 && empty; ++count)
    if (const Ref<Node> copy = empty->Instantiate(targetGride.Get())) {
      copy->SetLocalScale(Vec3(1));
      ++made;
    }
  SetGridWidth(*targetGride, made);
  if (const Ref<ScrollView> scroll = GetNode().GetInChildren<ScrollView>()) scroll->SetNormalizedPosition({0, 0});
}

void ShowRecordVideoItemView::OnRegister() {
  gameData->initRecordVideoItemSignal.Listen(this, [this](int index) {
    // Only the first index counts; later dispatches are meant for tiles made after this one.
    if (!std::exchange(fed_, true)) Init(index);
  });
}

void ShowRecordVideoItemView::Init(int index) {
  targetIndex_ = index;
  const auto& list = *recordStateModel->ShowRecordList;
  // An index outside the list or an unreadable element gives a default record, so the tile shows
  // its texts without a "new" mark.
  const std::optional<Json> json =
      index >= 0 && index < int(list.size()) ? RecordVideoData::ParseElement(list[index]) : std::nullopt;
  const RecordVideoData record = json ? RecordVideoData::FromElement(*json) : RecordVideoData{};
  showTimesIndex_ = record.showTimesIndex;
  targetShowName_ = record.showName;
  previewTexturePath_ = RecordVideoData::IsSafeName(record.preViewTexturePath) ? record.preViewTexturePath : "";
  if (newTagObj) newTagObj->SetActive(json && record.isNew);
  if (fansNumText) fansNumText->SetText(record.fansNum);
  if (titleContentText) {
    std::string title = GameLocalization::Get("txt_map_performance");
    // Replaces each X by the show number and goes on behind it: with number 12, "No. X" becomes
    // "No. 12" and the search resumes at 6.
    for (size_t at = title.find('X'); at != std::string::npos; at = title.find('X', at)) {
      const std::string number = fmt::format("{}", showTimesIndex_);
      title.replace(at, 1, number);
      at += number.size();
    }
    titleContentText->SetText(title);
  }
  if (previewTexturePath_.empty() || !targetPreviwImage) return;
  const Ref<RawImage> frame = targetPreviwImage;
  // The picture may arrive after the tile is gone, so the callback holds its own reference to the
  // frame and tests it rather than using this view.
  Run(pluginManager->ProcessDownloadImage(GamePluginManager::GetTexturePersistentDataPath(previewTexturePath_),
                                          [frame](std::shared_ptr<Texture> picture) {
                                            if (frame && picture) ShowPicture::Show(*frame, std::move(picture));
                                          }));
}

void ShowRecordVideoItemView::OnPlay() {
  gameData->playRecordVideoSignal.Dispatch(targetShowName_, false);
  // Comes after the dispatch, because a listener that starts the replay clears the saved mark, and
  // this reads the list afresh.
  RefreshNewTag();
}

void ShowRecordVideoItemView::RefreshNewTag() {
  if (!newTagObj) return;
  for (const std::string& element : *recordStateModel->ShowRecordList)
    if (const std::optional<Json> json = RecordVideoData::ParseElement(element);
        json && RecordVideoData::ShowNameOf(*json) == targetShowName_)
      return newTagObj->SetActive(RecordVideoData::FromElement(*json).isNew);
}

void ShowRecordVideoItemView::OnDelete() {
  const auto& list = *recordStateModel->ShowRecordList;
  for (int index = 0; index < int(list.size()); ++index)
    if (const std::optional<Json> json = RecordVideoData::ParseElement(list[index]);
        json && RecordVideoData::ShowNameOf(*json) == targetShowName_) {
      // Searched by name, since an index goes stale once an earlier record is deleted. The loop
      // ends right after the removal, as the list it walks has changed.
      recordStateModel->RemoveShowRecordData(index);
      break;
    }
  // This tile is still a child here, hence the minus one; the empty tiles stay counted.
  if (const Ref<Node> holder = GetNode().Parent()) SetGridWidth(*holder, holder->ChildCount() - 1);
  GetNode().Destroy();
}

}  // namespace nuvo
