#pragma once

#include "app/support/Input.h"
#include "app/support/ModelFiles.h"
#include "app/support/Pixels.h"
#include "app/support/WindowDriver.h"

#include <gmock/gmock.h>

/// A test that begins with the empty window, maximised. An OpenGL error fails it at its end.
class WindowTest : public testing::Test, public WindowDriver {
protected:
    void SetUp() override { start(); }
};

inline void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QColor& color, std::ostream* stream)
{
    *stream << color.name().toStdString();
}
