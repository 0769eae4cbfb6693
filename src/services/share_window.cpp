/*
 * Builds and runs a small modal window that asks whether to share a link. Open creates the object
 * and fills in the post, the address and the callback before the build ends, because Awake already
 * reads the post's texts. Awake lays out the widgets with empty captions and Start fills those in
 * for the player's language. Both buttons and the removal of the window lead to one result for
 * `done`, guarded by answered_.
 */
#include "services/share_window.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/system/system.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui_builder.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_panel.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_text.hpp"
#include "progress/data_controller.hpp"

namespace grim {

namespace {
constexpr Color kInk{0.16f, 0.13f, 0.1f, 1};

// With no progress record the texts fall back to English, as for any idiom other than 1.
bool Spanish() {
    const DataController* d = DataController::instance.get();
    return d && d->idiom == 1;
}
}  // namespace

ShareWindow* ShareWindow::Open(const SocialService::Post& post, std::string address,
                               SocialService::ShareDone done) {
    Scene* s = Scene::Current();
    // Without a scene nothing is built and `done` is never called, so a caller has to handle the
    // null itself.
    if (!s) return nullptr;
    // Built in one go, so that the window wakes with what it asks about.
    s->BeginBuild();
    GameObject* root = s->CreateObject("ShareWindow");
    auto* w = root->AddComponent<ShareWindow>();
    w->post = post;
    w->address = std::move(address);
    w->done = std::move(done);
    s->EndBuild();
    return w;
}

void ShareWindow::Awake() {
    auto* canvas = gameObject->AddComponent<Canvas>();
    canvas->sortingOrder = 900;
    canvas->followsUiScale = true;  // a small window: it grows with the UI scale and still fits
    UiBuilder ui(scene());
    GameObject* back = ui.Fill("Back", gameObject);
    back->AddComponent<UiImage>()->color = {0, 0, 0, 0.62f};
    auto* panel = back->AddComponent<UiPanel>();
    panel->modal = true;
    UiImage* window = ui.Image("Window", back, {0.5f, 0.5f}, {0, 0}, {720, 420}, "UI/Panels/00_panel");
    window->preserveAspect = false;
    window->raycastTarget = true;
    GameObject* win = window->gameObject;
    ui.Image("Icon", win, {0.5f, 1}, {0, -70}, {80, 80}, "UI/Controls/17_share");
    title_ = ui.Text("Title", win, {0.5f, 1}, {0, -145}, {640, 50}, "", 36, kInk);
    title_->bold = true;
    UiText* name = ui.Text("Post", win, {0.5f, 0.5f}, {0, 10}, {640, 40}, post.linkName, 26, kInk);
    name->raycastTarget = false;
    link_ = ui.Text("Link", win, {0.5f, 0.5f}, {0, -30}, {640, 36}, post.link, 20,
                    {0.15f, 0.3f, 0.6f, 1});
    // The button handlers hold a weak handle, so a press that comes after the window is gone does
    // nothing.
    Weak<ShareWindow> self(this);
    UiButton* share = ui.Button("ShareB", win, {0.5f, 0}, {-130, 70}, {230, 76}, "UI/Buttons/00_green",
                                [self] {
                                    if (ShareWindow* s = self.get()) s->Share();
                                }, "", 28);
    // The label is a separate child text, kept in share_ so that Start can write the wording
    // later.
    share_ = ui.Text("Text", share->gameObject, {0.5f, 0.5f}, {0, 0}, {210, 60}, "", 28);
    share_->bold = true;
    UiButton* cancel = ui.Button("CancelB", win, {0.5f, 0}, {130, 70}, {230, 76}, "UI/Buttons/02_red",
                                 [self] {
                                     if (ShareWindow* s = self.get()) s->Cancel();
                                 }, "", 28);
    cancel_ = ui.Text("Text", cancel->gameObject, {0.5f, 0.5f}, {0, 0}, {210, 60}, "", 28);
    cancel_->bold = true;
    panel->defaultButtons.emplace_back(share);
}

void ShareWindow::Start() {
    const bool es = Spanish();
    titleText = es ? "Comparte Grimstake" : "Share Grimstake";
    shareText = es ? "Compartir" : "Share";
    cancelText = es ? "Cancelar" : "Cancel";
    if (UiText* t = title_.get()) t->text = titleText;
    if (UiText* t = share_.get()) t->text = shareText;
    if (UiText* t = cancel_.get()) t->text = cancelText;
}

void ShareWindow::Share() {
    if (answered_) return;
    // An opened browser counts as shared: the default result is not cancelled and carries neither
    // an error nor a post id.
    if (Browser::OpenUrl(address))
        Answer({});
    else
        Answer({false, "The browser could not be opened", ""});
}

void ShareWindow::Cancel() { Answer({true, "", ""}); }

// The flag is set before Destroy, so that OnDestroy finds the question answered and does not
// report a cancel on top. The callback is copied to a local and called last, so it stays valid
// even if the call replaces `done` or removes the window.
void ShareWindow::Answer(const SocialService::ShareResult& r) {
    if (answered_) return;
    answered_ = true;
    scene().Destroy(gameObject);
    const SocialService::ShareDone fn = done;
    if (fn) fn(r);
}

// Reached unanswered only when something other than the buttons removes the window, such as its
// scene going away; the caller then still gets its answer.
void ShareWindow::OnDestroy() {
    if (answered_) return;
    answered_ = true;
    if (done) done({true, "", ""});
}

}  // namespace grim
