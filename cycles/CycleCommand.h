// The "Zyklen erstellen" command, written against a small host interface so
// that it runs without any window.
#pragma once

#include "CycleAnalysis.h"

#include <cstdint>
#include <string>

namespace rundal {

// An ordered list of text lines shown in a multi-line text control.
class TLineList {
public:
    virtual ~TLineList() = default;
    virtual void ClearLines() = 0;
    virtual void AppendLine(const std::string &line) = 0;
    // Lines appended between the two may reach the screen together, at
    // EndUpdate; a list that shows nothing in between needs neither.
    virtual void BeginUpdate() {}
    virtual void EndUpdate() {}
};

// Brackets the lines appended in its lifetime with BeginUpdate and EndUpdate,
// so that the update also ends when an append raises an error.
class TLineListUpdate {
public:
    explicit TLineListUpdate(TLineList &list)
        : FList(list)
    {
        FList.BeginUpdate();
    }
    ~TLineListUpdate() { FList.EndUpdate(); }
    TLineListUpdate(const TLineListUpdate &) = delete;
    TLineListUpdate &operator=(const TLineListUpdate &) = delete;

private:
    TLineList &FList;
};

// What the command needs from its surroundings; the main window provides it.
class TCycleCommandHost {
public:
    virtual ~TCycleCommandHost() = default;

    // The integer in the modulus field; on an invalid text the field reports
    // it itself and yields its last valid value.
    virtual std::int32_t ReadModulus() = 0;
    virtual void SetModulus(std::int32_t value) = 0;
    // A modal message box with one "OK"; returns when it has been closed.
    virtual void ShowNotice(const std::string &text) = 0;
    virtual TLineList &CycleList() = 0;
    virtual TLineList &StatisticsList() = 0;
    virtual void HandlePendingEvents() = 0;
    virtual void SelectModulusText() = 0;
    virtual void FocusModulusField() = 0;
};

inline constexpr const char *NoticeModulusNotPositive = "Der Modul muss positiv sein!";
// The notice names the first modulus that is refused.
inline constexpr const char *NoticeModulusTooLarge =
    "Dieses Programm kann nur Module < 256 untersuchen!";
static_assert(MaxModulus + 1 == 256, "the notice for too large a modulus names the wrong bound");

// Reads the modulus once, refuses one outside 1 … 255 with a notice, and
// otherwise refills both lists and leaves the whole modulus text selected and
// focused, so that the next modulus typed replaces it.
void CreateCycles(TCycleCommandHost &host);

} // namespace rundal
