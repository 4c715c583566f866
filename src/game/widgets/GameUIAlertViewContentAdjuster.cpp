/*
 * Writes the four texts of an alert and lays out its buttons for one or two captions.
 */
#include "game/widgets/GameUIAlertViewContentAdjuster.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"

namespace nuvo {

NUVO_COMPONENT(GameUIAlertViewContentAdjuster, title, message, buttonOne, buttonTwo, buttonOffsetX);

void GameUIAlertViewContentAdjuster::UpdateContent(std::string titleText, std::string messageText,
                                                   std::string captionOne, std::string captionTwo) {
  // Read before captionTwo is moved from below, since its content can't be relied on afterwards.
  const bool hasTwo = !captionTwo.empty();
  title->SetText(std::move(titleText));
  message->SetText(std::move(messageText));
  buttonOne->SetText(std::move(captionOne));
  buttonTwo->SetText(std::move(captionTwo));

  Node &first = *buttonOne->GetNode().Parent(), &second = *buttonTwo->GetNode().Parent();
  const Vec3 place = first.LocalPosition();
  // With an offset of 150, two buttons stand at -150 and 150; a single one stands at 0 with the
  // second hidden. Both take the first button's height and depth.
  first.SetLocalPosition({hasTwo ? -buttonOffsetX : 0, place.y, place.z});
  second.SetLocalPosition({buttonOffsetX, place.y, place.z});
  second.SetActive(hasTwo);
}

}  // namespace nuvo
