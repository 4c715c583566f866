/*
 * Keeps an on-screen log in pages of timed lines, with paging, a filter and a separate loading
 * text. Static functions forward lines to the registered view and do nothing until there is one. A
 * new line just marks the view as changed; a repeating refresh then shows the current page, so a
 * burst of lines costs one text update. OnCreate has to run first, as its Reset supplies the first
 * page, which the other methods take for granted.
 */
#include "devtools/tools/DebugLoadingView.h"

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "util/ColorUtils.h"
#include "util/StringExtensions.h"

namespace nuvo {
namespace {

constexpr size_t kMostPages = 8;
constexpr float kRefreshSeconds = 0.5f;
constexpr float kTop = 1, kBottom = 0;
constexpr Color kRed{1, 0, 0}, kYellow{1, 0.92156863f, 0.015686275f};

struct PlacedLogView {
  Ref<DebugLoadingView> view;
};

std::string Colored(std::string_view line, Color color) {
  if (color == Color::White()) return std::string(line);
  return fmt::format("<color=#{}>{}</color>", ColorUtils::ToHex(color), line);
}

}  // namespace

NUVO_COMPONENT(DebugLoadingView, text, pageIndicator, extraInfoText, logPanel, button, pageLeftButton, pageRightButton,
               scrollRect, maxLines, ScrollLockActive, ColorFilter, isDebug, PageLeft, PageRight, UpdateFilter,
               ToggleLogPanel, LoadInitScene, LoadSplashScene);

Ref<DebugLoadingView> DebugLoadingView::Instance() { return Service<PlacedLogView>().view; }

void DebugLoadingView::SetText(std::string_view line, Color color) {
  if (Instance() && !line.empty()) Instance()->AddLine(line, color);
}

void DebugLoadingView::SetWarning(std::string_view line) { SetText(line, kYellow); }
void DebugLoadingView::SetError(std::string_view line) { SetText(line, kRed); }

void DebugLoadingView::SetExtraLoadingInfo(std::string_view info) {
  const Ref<DebugLoadingView> view = Instance();
  if (!view || !view->isDebug || info.empty()) return;
  view->extraInfo_ = info;
  // Restarting the clock makes Refresh count from this call: 2.5 seconds later, "Atlas" reads
  // "Atlas 2.50".
  view->extraInfoTime_ = Time::Real();
}

void DebugLoadingView::HandleLog(std::string_view message, std::string_view stackTrace, LogLevel level) {
  if (level == LogLevel::Warning) SetWarning(message);
  if (level != LogLevel::Error) return;
  // What precedes the mark is dropped and the mark stays: "abc:Error:no file" becomes ":Error:no
  // file".
  if (const size_t mark = message.find(":Error:"); mark != message.npos) message.remove_prefix(mark);
  SetError(fmt::format("{}: {}", message, stackTrace));
}

void DebugLoadingView::OnCreate() {
  GetNode().KeepAcrossScenes();
  Service<PlacedLogView>().view = this;
  Reset();
}

void DebugLoadingView::Start() {
  InvokeRepeating(0, kRefreshSeconds, [this] { Refresh(); });
}

void DebugLoadingView::Reset() {
  firstLineTime_ = Time::Real();
  needsRefresh_ = true;
  // The controls are hidden after this call, because StartPage shows them whenever there is more
  // than one page.
  StartPage();
  ShowPageControls(false);
}

void DebugLoadingView::AddLine(std::string_view line, Color color) {
  if (std::ssize(pages_.back()) > maxLines) StartPage();
  pages_.back().push_back(fmt::format("{:.2f}:{}", Time::Real() - firstLineTime_, Colored(line, color)));
  needsRefresh_ = true;
}

void DebugLoadingView::StartPage() {
  pages_.emplace_back();
  if (pages_.size() > kMostPages) pages_.pop_front();
  ScrollTo(kBottom);
  // The view follows the newest page unless the reader has turned back to an older one.
  if (!paging_) TurnTo(int(pages_.size()) - 1);
  if (pages_.size() > 1) ShowPageControls(true);
}

void DebugLoadingView::TurnTo(int page) {
  currentPage_ = page;
  // True on any page but the last. It stops StartPage from jumping ahead and tells PageRight that
  // a further page exists.
  paging_ = page < std::ssize(pages_) - 1;
  needsRefresh_ = true;
  pageIndicator->SetText(fmt::format("{}/{}", page + 1, pages_.size()));
  ScrollTo(kTop);
}

void DebugLoadingView::ShowPageControls(bool shown) {
  pageLeftButton->SetActive(shown);
  pageRightButton->SetActive(shown);
  pageIndicator->GetNode().SetActive(shown);
}

void DebugLoadingView::PageLeft() {
  if (currentPage_ > 0) TurnTo(currentPage_ - 1);
}

void DebugLoadingView::PageRight() {
  if (paging_) TurnTo(currentPage_ + 1);
}

void DebugLoadingView::Refresh() {
  // With a filter on, the flag stays set, so lines that came meanwhile appear at the first refresh
  // after the filter is cleared.
  if (needsRefresh_ && !filtered_) {
    needsRefresh_ = false;
    Show(pages_[currentPage_]);
    ScrollTo(ScrollLockActive ? std::optional(kTop) : std::nullopt);
  }
  if (extraInfoText && !extraInfo_.empty())
    extraInfoText->SetText(fmt::format("{} {:.2f}", extraInfo_, Time::Real() - extraInfoTime_));
}

void DebugLoadingView::UpdateFilter(const std::string& filter) {
  if (filter.empty()) {
    filtered_.reset();
    return Show(pages_[currentPage_]);
  }
  // The snapshot is taken once, from the newest page, so further typing searches the same lines
  // until the filter is emptied.
  if (!filtered_) filtered_ = pages_.back();
  const std::string wanted = StringExtensions::ToLower(filter);
  Page lines;
  for (const std::string& line : *filtered_) {
    const bool matches = StringExtensions::ToLower(line).find(wanted) != line.npos;
    // With ColorFilter on, every line stays and matches turn yellow; with it off, only matches
    // stay.
    if (matches || ColorFilter) lines.push_back(matches && ColorFilter ? Colored(line, kYellow) : line);
  }
  Show(lines);
  ScrollTo(ColorFilter ? std::nullopt : std::optional(kTop));
}

void DebugLoadingView::Show(const Page& lines) {
  visibleText_.clear();
  for (const std::string& line : lines) visibleText_.append(line) += '\n';
  // A hidden panel gets no text; visibleText_ keeps it until ToggleLogPanel shows the panel.
  if (logPanel->IsActiveSelf()) text->SetText(visibleText_);
}

void DebugLoadingView::ScrollTo(std::optional<float> vertical) {
  // Without a value the present height is kept; the horizontal position returns to 0 in either
  // case.
  scrollRect->SetNormalizedPosition({0, vertical.value_or(scrollRect->NormalizedPosition().y)});
}

void DebugLoadingView::ToggleLogPanel() {
  logPanel->SetActive(!logPanel->IsActiveSelf());
  button->SetActive(true);
  if (logPanel->IsActiveSelf()) text->SetText(visibleText_);
}

void DebugLoadingView::LoadInitScene() {
  // The view outlives the scene change, so the Reset gives the new scene's lines a fresh page and
  // times from zero.
  Reset();
  Scenes::Load("Init");
}

void DebugLoadingView::LoadSplashScene() {
  Reset();
  Scenes::Load("SplashScreen");
}

}  // namespace nuvo
