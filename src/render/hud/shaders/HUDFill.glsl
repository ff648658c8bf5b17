// Which part of a partly filled sprite is shown.

const float k_Turn = 6.2831853;

bool IsInRect(vec2 point, vec2 low, vec2 high) {
    return all(greaterThanEqual(point, low)) && all(lessThan(point, high));
}

// The angles run clockwise from the right.
bool IsInSweep(vec2 fromCenter, float start, float sweep) {
    // A whole turn that was stored as a half falls short by a little.
    return sweep > k_Turn - 0.003 || mod(atan(-fromCenter.y, fromCenter.x) - start, k_Turn) < sweep;
}
