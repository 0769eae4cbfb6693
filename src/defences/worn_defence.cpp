/*
 * Handles the wear and paid repair common to such defences. The trigger sends the avatar to the
 * prompt and others to Struck; a touch while canFix is set calls the subclass's Fix, for which
 * Repair does the shared work. OfferFix and FixOff change the prompt and canFix together, so a
 * touch counts only while the offer stands.
 */
#include "defences/worn_defence.hpp"

#include "platform/physics/collider2d.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/world_text.hpp"
#include "progress/data_controller.hpp"

namespace grim {

namespace {
// The prompt's own text shows the price; the label sits on its second child (the first
// one, if it has only one).
WorldText* PromptLabel(GameObject* f) {
    if (!f || f->transform.childCount() == 0) return nullptr;
    const int i = f->transform.childCount() > 1 ? 1 : 0;
    return f->transform.GetChild(i)->gameObject()->GetComponent<WorldText>();
}
}  // namespace

const InvokeTable& WornDefence::Invokables() const {
    static const InvokeTable t =
        InvokeTable::Of<WornDefence>({{"FixOff", &WornDefence::FixOff}}, &Defence::Invokables());
    return t;
}

void WornDefence::Start() {
    const DataController* d = Record();
    if (WorldText* t = PromptLabel(fix.get())) t->text = d && d->idiom == 1 ? "Arreglar" : "Fix";
    if (GameObject* f = fix.get()) f->SetActive(false);
}

void WornDefence::OnTriggerEnter2D(Collider2D* other) {
    if (other->CompareTag("Player")) {
        if (life < startLife) OfferFix();
        return;
    }
    Struck(other);
}

void WornDefence::OnTriggerExit2D(Collider2D* other) {
    if (other->CompareTag("Player")) Invoke("FixOff", 0.2f);
}

void WornDefence::OnMouseDown() {
    if (canFix) Fix(fixPrice);
}

void WornDefence::OfferFix() {
    // Stepping back on before the prompt went keeps it up.
    CancelInvoke("FixOff");
    if (GameObject* f = fix.get()) {
        f->SetActive(true);
        if (auto* t = f->GetComponent<WorldText>()) t->text = std::to_string(fixPrice);
    }
    canFix = true;
}

void WornDefence::FixOff() {
    if (GameObject* f = fix.get()) f->SetActive(false);
    canFix = false;
}

float WornDefence::BarWidth() const {
    const GameObject* b = lifeBar.get();
    return b ? b->transform.localScale.x : 0;
}

void WornDefence::SetBarScale(float width, float height) {
    if (GameObject* b = lifeBar.get()) b->transform.localScale = {width, height, 1};
}

// With startLife 200 and barSize 2, a hit of 50 takes 50 life and 2 * 50 / 200 = 0.5 of width.
// Life may drop below zero here; nothing clamps it.
void WornDefence::Wear(int x) {
    life -= x;
    if (startLife > 0) ShrinkBar(barSize * static_cast<float>(x) / static_cast<float>(startLife));
}

void WornDefence::ShrinkBar(float by) {
    GameObject* b = lifeBar.get();
    if (!b) return;
    const float w = b->transform.localScale.x - by;
    // A cut that would leave no width is skipped whole, so the bar keeps its last positive width:
    // at 0.3, a cut of 0.5 changes nothing.
    if (w > 0) b->transform.localScale.x = w;
}

bool WornDefence::Repair(int cost, float barHeight) {
    // Both refusals come before any change, so a refused repair leaves life, bar and points as
    // they were.
    if (Points() < cost || Paused()) return false;
    life = startLife;
    SetBarScale(barSize, barHeight);
    TakePoints(cost);
    Sound(0);
    RefreshTexts();
    CancelInvoke("FixOff");
    FixOff();
    return true;
}

}  // namespace grim
