/*
 * Switches the panel's whole object on or off; shown() also depends on its ancestors being active.
 */
#include "platform/ui/ui_panel.hpp"

#include "platform/core/game_object.hpp"

namespace grim {

void UiPanel::Show() { SetShown(true); }

void UiPanel::Hide() { SetShown(false); }

void UiPanel::SetShown(bool on) { gameObject->SetActive(on); }

bool UiPanel::shown() const { return gameObject->activeInHierarchy(); }

}  // namespace grim
