/*
 * Splits a text at line breaks and gives each piece a label in the column, reusing labels already
 * there, adding missing ones and destroying the surplus.
 */
#include "devtools/panel/LongText.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"

namespace nuvo {

NUVO_COMPONENT(LongText, piece);

void LongText::SetText(std::string_view text) {
  constexpr size_t kPieceBytes = 250;
  if (text.ends_with('\n')) text.remove_suffix(1);
  Node& column = GetNode();
  int used = 0;
  for (size_t begin = 0; begin < text.size(); ++used) {
    // The break is sought from 250 bytes on, so no line is split: with breaks at 100 and 300, the
    // first piece is bytes 0 to 299 and the next begins at 301.
    const size_t end = std::min(text.find('\n', begin + kPieceBytes), text.size());
    const Ref<Node> node = used < column.ChildCount() ? column.Child(used) : piece->Instantiate(&column);
    node->Get<Label>()->text = text.substr(begin, end - begin);
    node->GetRect().SetSize({column.GetRect().Size().x, node->GetRect().Size().y});
    begin = end + 1;
  }
  while (column.ChildCount() > used) column.Child(used)->DestroyNow();
}

}  // namespace nuvo
