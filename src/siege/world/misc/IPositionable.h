#pragma once
// Anything with a settable world position, such as what the camera follows.

class IPositionable {
public:
    virtual ~IPositionable() = default;
    virtual double x() const = 0;
    virtual double y() const = 0;
    virtual void setX(double v) = 0;
    virtual void setY(double v) = 0;
};
