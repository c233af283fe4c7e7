#pragma once
// A list row together with the state of its check box. The device lists keep their rows in list
// views; the logic sees them as these pairs, in list order, so that it can tell which rows reach
// the script and which rows an editor appends checked.

template <class R> struct Checked {
    R row;
    bool checked = false;
};
