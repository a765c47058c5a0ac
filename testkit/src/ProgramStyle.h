#pragma once

#include "qtaux_mstyle/MStyle.h"

#include <QApplication>

namespace rendering {

// The program's own style over the platform's, for the initTestCase() of a
// test that draws views. Header only; users link qtaux_mstyle.
inline void useProgramStyle()
{
    QApplication::setStyle(MStyle::create(QApplication::style()));
}

} // namespace rendering
