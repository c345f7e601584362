#pragma once

#include "support/TempFiles.h"
#include "walk/Dice.h"

/// The folder that a walk loads from and saves to.
class WalkFiles {
public:
    /// A file that was saved earlier, a new one, a damaged one, a list of files or none at all.
    QString pathToLoad(Dice& dice) const;
    /// Few names, so that saves meet the files of earlier ones. It has no suffix.
    QString pathToSave(Dice& dice) const;
    /// The test files of the readers in turn, from a place that the seed gives, so that a few
    /// walks see them all: the file as it is, and a broken copy of it.
    std::pair<QString, QString> nextFixture(int seed, Dice& dice);

private:
    QString existingFile(Dice& dice) const;
    QString newFile(Dice& dice) const;
    QString damagedFile(Dice& dice) const;
    QString listOfFiles(Dice& dice) const;

    TempFiles m_folder;
    int m_fixtureTurn = 0;
};
