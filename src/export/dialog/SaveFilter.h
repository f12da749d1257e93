#pragma once
// Save-dialog filters written as "Description (*.a, *.b)|*.a;*.b|All Files (*.*)|*.*" turned
// into Qt's "Description (*.a *.b);;All Files (*)".

#include <QString>

QString QtSaveFilter(const char* filter);
