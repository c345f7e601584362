#pragma once

#include <QStringList>

#include <iostream>

/// Tells what the walk is about to do. The line is written at once, so that a crash loses none.
inline void note(const QStringList& words)
{
    std::cout << words.join(' ').toStdString() << std::endl;
}
