#pragma once
// The mode a colour pick window opens in: its colour list, its picker, or its default
// (the picker).

enum TFormMode { fmColorList, fmColorPicker, fmDefault };
