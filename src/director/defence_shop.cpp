/*
 * Passes a defence's placing, upgrade and sale on to registered hooks, so the callers needn't know
 * who handles them. A null defence or unset hook does nothing, and Upgrade then returns 0.
 */
#include "director/defence_shop.hpp"

namespace grim {

namespace {
DefenceShop::Hooks& H() {
    static DefenceShop::Hooks h;
    return h;
}
}  // namespace

void DefenceShop::Register(Hooks hooks) { H() = std::move(hooks); }

void DefenceShop::Placed(GameObject* defence, int kind, int spot) {
    if (defence && H().placed) H().placed(*defence, kind, spot);
}

int DefenceShop::Upgrade(GameObject* defence, int kind) {
    return defence && H().upgrade ? H().upgrade(*defence, kind) : 0;
}

void DefenceShop::Sold(GameObject* defence) {
    if (defence && H().sold) H().sold(*defence);
}

}  // namespace grim
