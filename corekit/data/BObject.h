#pragma once

// Root of the library's non-window classes.
class BObject {
public:
    virtual bool IsValid() const { return true; }
    virtual ~BObject() = default;
    virtual void Delete() {}
};
