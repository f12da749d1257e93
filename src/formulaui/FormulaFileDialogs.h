#pragma once
// The open and save dialogs for formula files: default extension "cff", the formula
// filter, the save dialog asking before it replaces a file.

#include <QString>

class QWidget;

// The chosen file, empty when cancelled.
QString AskOpenFormulaFile(QWidget* parent, const QString& folder);
QString AskSaveFormulaFile(QWidget* parent, const QString& folder);
