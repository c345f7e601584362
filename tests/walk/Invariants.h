#pragma once

class GLWidget;
class QTreeWidget;

/// Fails the test unless every block carries its model's functions and sound data to draw, the tree
/// of the models, their list and the rows of the Objects panel agree, and OpenGL reports no error.
void checkInvariants(GLWidget& view, const QTreeWidget& objects);
