// The framework's exceptions: C++ exceptions thrown as pointers to objects
// of the framework's exception classes.
//
// The TRY/CATCH macros free the caught object when the handler ends, unless
// the handler throws it on with THROW_LAST, so code written in the
// platform's style never frees an exception itself.
#pragma once

#include "platform/framework/core/CObject.h"

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    // autoDelete FALSE for exceptions kept in static storage (the memory exception).
    explicit CException(BOOL bAutoDelete = TRUE);
    ~CException() override;

    // Frees an exception that was allocated for the throw.
    void Delete();

    BOOL m_bAutoDelete;
};

// Frees the caught exception when a CATCH handler ends.
class AfxExceptionLink {
public:
    explicit AfxExceptionLink(CException* e) : m_pException(e) {}
    ~AfxExceptionLink() {
        if (m_pException)
            m_pException->Delete();
    }
    void Release() { m_pException = nullptr; }

private:
    CException* m_pException;
};

#define TRY try {
#define CATCH(class_name, e)                                                                                           \
    }                                                                                                                  \
    catch (class_name * e) {                                                                                           \
        AfxExceptionLink _afxExceptionLink(e);                                                                         \
        (void)e;
#define AND_CATCH(class_name, e) CATCH(class_name, e)
#define END_CATCH }
#define CATCH_ALL(e) CATCH(CException, e)
#define AND_CATCH_ALL(e) CATCH(CException, e)
#define END_CATCH_ALL }
#define THROW(e) throw(e)
#define THROW_LAST()                                                                                                   \
    do {                                                                                                               \
        _afxExceptionLink.Release();                                                                                   \
        throw;                                                                                                         \
    } while (0)
