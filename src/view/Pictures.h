#pragma once

class GLWidget;
class QPrinter;

/// Asks for a file name and writes the picture in the format that its suffix names.
void save2pic(GLWidget& view);

void printGLpreview(GLWidget& view);

/// Centres the picture on the page, as large as fits.
void printGLprint(GLWidget& view, QPrinter* printer);
