#pragma once
// A small HTML table model: rows of cells, each with its text and attribute string, rendered
// one element per line.

#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

// Raised by the table's setters; the message names the operation and the failure.
struct EHTMLTable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct TTableCellElmt {
    QString Text;
    QString Attributes;
};

class TRowList {
public:
    int Count() const { return static_cast<int>(FCells.size()); }
    TTableCellElmt& Cell(int column); // throws std::out_of_range
    void Add() { FCells.push_back(std::make_unique<TTableCellElmt>()); }
    void DeleteLast() { FCells.pop_back(); }

private:
    std::vector<std::unique_ptr<TTableCellElmt>> FCells;
};

class THTMLTable {
public:
    // Appends a row of n empty cells; returns its 0-based index.
    int AddRow(int n);
    // Adds empty cells or deletes cells from the end until the row holds exactly n.
    void SetColumns(int row, int n);
    void SetCell(int row, int column, const QString& text);
    void SetCellAttributes(int row, int column, const QString& attributes);
    void Clear() { FRows.clear(); }
    int RowCount() const { return static_cast<int>(FRows.size()); }
    // "<table attrs>", per row "<tr>", one line per cell, "</tr>", then "</table>".
    void WriteTo(QStringList& lines, const QString& attributes) const;

private:
    TRowList& Row(int row);
    std::vector<std::unique_ptr<TRowList>> FRows;
};
