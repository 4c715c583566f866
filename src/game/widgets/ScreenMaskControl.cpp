/*
 * The mask's own active flag is the only state: SetTouchEnable writes its inverse and
 * IsMaskPresent reads it.
 */
#include "game/widgets/ScreenMaskControl.h"

#include "engine/scene/ComponentRegistry.h"

namespace nuvo {

NUVO_COMPONENT(ScreenMaskControl, m_ScreenMask);

void ScreenMaskControl::SetTouchEnable(bool enable) { m_ScreenMask->SetActive(!enable); }

bool ScreenMaskControl::IsMaskPresent() const { return m_ScreenMask && m_ScreenMask->IsActiveSelf(); }

}  // namespace nuvo
