// The floor of the start-up benchmark: a plain Qt window of the main window's
// size and title with the same kinds of controls, and nothing of Rundal's.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

inline void BuildPlainWindow(QWidget &window)
{
    window.setWindowTitle(QStringLiteral("Modulo-Potenz-Zyklen"));
    window.setGeometry(276, 108, 651, 445);
    auto *panel = new QFrame(&window);
    panel->setGeometry(0, 0, 651, 49);
    auto *caption = new QLabel(QStringLiteral("Modul : "), panel);
    caption->setGeometry(8, 12, 65, 25);
    auto *field = new QLineEdit(QStringLiteral("21"), panel);
    field->setGeometry(88, 12, 81, 21);
    auto *create = new QPushButton(QStringLiteral("Zyklen erstellen"), panel);
    create->setGeometry(200, 8, 153, 33);
    auto *help = new QPushButton(panel);
    help->setGeometry(568, 8, 33, 33);
    auto *close = new QPushButton(panel);
    close->setGeometry(608, 8, 33, 33);
    auto *heading1 = new QLabel(QStringLiteral("Zyklen der Modulo-Potenzen : "), &window);
    heading1->setGeometry(8, 56, 161, 25);
    auto *heading2 = new QLabel(QStringLiteral("Zyklenlängen : "), &window);
    heading2->setGeometry(528, 56, 81, 25);
    auto *cycles = new QPlainTextEdit(&window);
    cycles->setGeometry(8, 80, 505, 353);
    auto *statistics = new QPlainTextEdit(&window);
    statistics->setGeometry(528, 80, 105, 353);
}
