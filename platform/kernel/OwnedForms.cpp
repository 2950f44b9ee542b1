#include "kernel/OwnedForms.h"

#include "desktop/MinimiseTogether.h"

#include <QWidget>

#include <utility>

TOwnedForms::~TOwnedForms()
{
    DestroyAll();
}

void TOwnedForms::Adopt(std::unique_ptr<QWidget> form, std::function<void()> clearReference)
{
    QWidget *window = form.get();
    FForms.push_back({std::move(form), std::move(clearReference)});
    if (!FMainForm) {
        FMainForm = window;
        window->winId(); // the main window's native window exists from here on
        MinimiseWithMainWindow(window);
    }
}

void TOwnedForms::DestroyAll()
{
    while (!FForms.empty()) {
        TOwnedForm owned = std::move(FForms.back());
        FForms.pop_back();
        if (owned.Form.get() == FMainForm)
            FMainForm = nullptr;
        // Hidden first, while it is still known by name: a window destroyed
        // while shown skips its own hiding.
        owned.Form->hide();
        owned.ClearReference();
        owned.Form.reset();
    }
}
