/*
 * Keeps a UI text current by building it anew through a stored callback on each Update; On
 * attaches the component and fills the text at once.
 */
#include "progress/prompt_text.hpp"

#include "platform/core/game_object.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_text.hpp"
#include "progress/data_controller.hpp"
#include "progress/input_prompts.hpp"

namespace grim {

PromptText* PromptText::On(UiText* text, Make make, bool always, UiImage* backdrop) {
    auto* p = text->gameObject->AddComponent<PromptText>();
    p->text_ = text;
    p->backdrop_ = backdrop;
    p->make_ = std::move(make);
    p->always_ = always;
    p->Refresh();
    return p;
}

void PromptText::Update() { Refresh(); }

void PromptText::Refresh() {
    UiText* t = text_.get();
    if (!t || !make_) return;
    const DataController* d = DataController::instance.get();
    const int idiom = d ? d->idiom : 0;
    // Groups as (always_ || Wanted()) ? ... : "", and an empty result also hides the backdrop
    // below.
    t->text = always_ || InputPrompts::Wanted() ? make_(InputPrompts::Shown(), idiom) : "";
    if (UiImage* b = backdrop_.get()) b->enabled = !t->text.empty();
}

}  // namespace grim
