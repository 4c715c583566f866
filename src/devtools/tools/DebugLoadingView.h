#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace nuvo {

class Label;
class ScrollView;

/// A log on the screen, in pages of time-stamped lines, for following a start-up where there is no terminal. A
/// developer places it and feeds it; it stays across scenes.
class DebugLoadingView : public Component {
 public:
  Ref<Label> text, pageIndicator, extraInfoText;
  Ref<Node> logPanel, button, pageLeftButton, pageRightButton;
  Ref<ScrollView> scrollRect;
  /// A page is full when it has more lines than this.
  int maxLines = 100;
  /// Scrolls to the top at each refresh.
  bool ScrollLockActive = false;
  /// A filter marks the matching lines, instead of hiding the others.
  bool ColorFilter = false;
  /// Lets SetExtraLoadingInfo through.
  bool isDebug = false;

  static Ref<DebugLoadingView> Instance();

  /// These do nothing without an instance, or for an empty text.
  static void SetText(std::string_view line, Color color = Color::White());
  static void SetWarning(std::string_view line);
  static void SetError(std::string_view line);
  static void SetExtraLoadingInfo(std::string_view info);
  /// Takes warnings and errors only.
  static void HandleLog(std::string_view message, std::string_view stackTrace, LogLevel level);

  void PageLeft();
  void PageRight();
  /// Searches the newest page as it was when the filter began, ignoring case. An empty text ends the filter.
  void UpdateFilter(const std::string& filter);
  void ToggleLogPanel();
  void LoadInitScene();
  void LoadSplashScene();

  void OnCreate() override;
  void Start() override;

 private:
  using Page = std::vector<std::string>;

  void Reset();
  void AddLine(std::string_view line, Color color);
  void StartPage();
  void TurnTo(int page);
  void ShowPageControls(bool shown);
  void Refresh();
  void Show(const Page& lines);
  void ScrollTo(std::optional<float> vertical);

  std::deque<Page> pages_;
  int currentPage_ = -1;
  /// An older page is being read, so new pages do not take over.
  bool paging_ = false;
  bool needsRefresh_ = false;
  /// The lines being filtered, while there is a filter.
  std::optional<Page> filtered_;
  std::string visibleText_, extraInfo_;
  float firstLineTime_ = 0, extraInfoTime_ = 0;
};

}  // namespace nuvo
