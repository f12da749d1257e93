/*
 * Keeps an HTML table as rows of heap-allocated cells and renders it as lines of text. The setters
 * reach rows and cells through the bounds-checked Row and Cell, which throw standard exceptions.
 * Guarded turns those into EHTMLTable with a message naming the operation, so callers face a
 * single exception type. Rows are built with AddRow and SetColumns, filled with SetCell and
 * SetCellAttributes, and WriteTo then emits the markup.
 */
#include "HTMLTable.h"

#include <string>
#include <typeinfo>

namespace {

// Runs `body`, turning any failure into EHTMLTable "<op>: <class> - <message>".
template <typename Body>
void Guarded(const char* op, Body body)
{
    try {
        body();
    } catch (const std::exception& e) {
        // The exception's class picks the label: out_of_range becomes "EListError",
        // invalid_argument becomes "EInvalidArgument" and anything else "Exception". Setting
        // column 5 of a 3-cell row gives "SetCell: EListError - List index out of bounds (5)".
        const char* kind = dynamic_cast<const std::out_of_range*>(&e) ? "EListError"
            : dynamic_cast<const std::invalid_argument*>(&e)           ? "EInvalidArgument"
                                                                       : "Exception";
        throw EHTMLTable(std::string(op) + ": " + kind + " - " + e.what());
    }
}

} // namespace

TTableCellElmt& TRowList::Cell(int column)
{
    // Negative and past-the-end columns throw, with the index in the message.
    if (column < 0 || column >= Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(column) + ")");
    return *FCells[static_cast<size_t>(column)];
}

TRowList& THTMLTable::Row(int row)
{
    if (row < 0 || row >= RowCount())
        throw std::out_of_range("List index out of bounds (" + std::to_string(row) + ")");
    return *FRows[static_cast<size_t>(row)];
}

int THTMLTable::AddRow(int n)
{
    // The row is appended before its cells are set. A negative n therefore throws EHTMLTable from
    // SetColumns but leaves an empty row at the end.
    FRows.push_back(std::make_unique<TRowList>());
    const int index = RowCount() - 1;
    SetColumns(index, n);
    return index;
}

void THTMLTable::SetColumns(int row, int n)
{
    Guarded("SetColumns", [&] {
        if (n < 0)
            throw std::invalid_argument("Invalid column count (" + std::to_string(n) + ")");
        TRowList& r = Row(row);
        // Grows or shrinks the row at its end only, so the cells that remain keep their text and
        // attributes.
        while (r.Count() < n)
            r.Add();
        while (r.Count() > n)
            r.DeleteLast();
    });
}

void THTMLTable::SetCell(int row, int column, const QString& text)
{
    Guarded("SetCell", [&] { Row(row).Cell(column).Text = text; });
}

void THTMLTable::SetCellAttributes(int row, int column, const QString& attributes)
{
    // Failures here are reported under the name "SetCell".
    Guarded("SetCell", [&] { Row(row).Cell(column).Attributes = attributes; });
}

void THTMLTable::WriteTo(QStringList& lines, const QString& attributes) const
{
    // A tag without attributes gets no trailing space: "<td>", not "<td >".
    auto open = [](const char* tag, const QString& attrs) {
        return attrs.isEmpty() ? QStringLiteral("<%1>").arg(QLatin1String(tag))
                               : QStringLiteral("<%1 %2>").arg(QLatin1String(tag), attrs);
    };
    lines << open("table", attributes);
    for (const auto& row : FRows) {
        lines << QStringLiteral("<tr>");
        for (int c = 0; c < row->Count(); ++c) {
            const TTableCellElmt& cell = row->Cell(c);
            // Empty text becomes a non-breaking space so the cell still renders. Text and
            // attributes are written exactly as given, without escaping.
            lines << open("td", cell.Attributes) + (cell.Text.isEmpty() ? QStringLiteral("&nbsp;") : cell.Text)
                    + QStringLiteral("</td>");
        }
        lines << QStringLiteral("</tr>");
    }
    lines << QStringLiteral("</table>");
}
