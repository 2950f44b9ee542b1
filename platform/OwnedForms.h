// The windows that the application owns: the first one adopted is the main
// window, and they are destroyed in reverse order of creation.
#pragma once

#include <functional>
#include <memory>
#include <vector>

class TForm;

class TOwnedForms {
public:
    TOwnedForms() = default;
    TOwnedForms(const TOwnedForms &) = delete;
    TOwnedForms &operator=(const TOwnedForms &) = delete;
    ~TOwnedForms();

    // Takes `form` over; `clearReference` empties the program's reference to
    // it just before it is destroyed.
    void Adopt(std::unique_ptr<TForm> form, std::function<void()> clearReference);
    TForm *MainForm() const { return FMainForm; }
    // The last created first: the help window goes before the main window.
    void DestroyAll();

private:
    struct TOwnedForm {
        std::unique_ptr<TForm> Form;
        std::function<void()> ClearReference;
    };

    std::vector<TOwnedForm> FForms;
    TForm *FMainForm = nullptr;
};
