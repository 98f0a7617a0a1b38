// Keeps the window library non-empty while it has no window of its own.
