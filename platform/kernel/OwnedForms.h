// The windows that the application owns: the first one adopted is the main
// window, and they are destroyed in reverse order of creation.
#pragma once

#include <functional>
#include <memory>
#include <vector>

class QWidget;

class TOwnedForms {
public:
    TOwnedForms() = default;
    TOwnedForms(const TOwnedForms &) = delete;
    TOwnedForms &operator=(const TOwnedForms &) = delete;
    ~TOwnedForms();

    // Takes `form` over; `clearReference` empties the program's reference to
    // it just before it is destroyed.
    void Adopt(std::unique_ptr<QWidget> form, std::function<void()> clearReference);
    QWidget *MainForm() const { return FMainForm; }
    // The last created first: the help window goes before the main window.
    void DestroyAll();

private:
    struct TOwnedForm {
        std::unique_ptr<QWidget> Form;
        std::function<void()> ClearReference;
    };

    std::vector<TOwnedForm> FForms;
    QWidget *FMainForm = nullptr;
};
