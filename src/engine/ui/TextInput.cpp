/*
 * Edits `text` while its node is selected, reports a frame's net change once, and shows the result
 * in the label with a blinking bar.
 */
#include "engine/ui/TextInput.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointers.h"

namespace nuvo {
namespace {

// Takes bytes off the end up to and including the one that starts a character, so a two-byte
// letter goes whole.
void DropLastCharacter(std::string& text) {
  for (bool whole = false; !whole && !text.empty(); text.pop_back()) whole = StartsCharacter(text.back());
}

}  // namespace

void TextInput::OnDeselect(const PointerEvent&) { editEnded.Dispatch(text); }

void TextInput::OnUpdateSelected(const PointerEvent&) {
  std::string edited = text;
  if (Input::KeyPressed(Key::Backspace)) DropLastCharacter(edited);
  edited += Input::TypedText();
  while (std::ranges::count_if(edited, StartsCharacter) > std::max(characterLimit, 0)) DropLastCharacter(edited);
  if (std::exchange(text, edited) != edited) changed.Dispatch(edited);
  // Selecting nothing leads to OnDeselect, so `editEnded` comes after the last `changed`.
  if (Input::KeyPressed(Key::Enter)) Pointers::Select(nullptr);
}

void TextInput::LateUpdate() {
  const bool editing = Pointers::Selected() == &GetNode();
  if (placeholder) placeholder->SetActive(text.empty() && !editing);
  if (!label) return;
  // Tags that the player types have to show as typed.
  label->markup = false;
  label->text = editing ? text + (Repeat(Time::UnscaledNow(), 1) < 0.5f ? "|" : " ") : text;
}

NUVO_COMPONENT(TextInput, text, label, placeholder, characterLimit);

}  // namespace nuvo
