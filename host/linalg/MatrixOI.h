#pragma once
// The counted object of a Mat. Answers IMatrix_QV, IUnknown and the implementation pointer
// (itself). Count 0 after construction.
#include "host/basis/WrapperObj.h"
#include "host/linalg/IMatrix_QV.h"
#include "host/linalg/Mat.h"

namespace QV {

class QV_API MatrixOI : public WrapperObj {
 public:
  MatrixOI() = default;
  MatrixOI(const MatrixOI&) = delete;
  MatrixOI& operator=(const MatrixOI&) = delete;

  HRESULT QueryInterface(REFIID iid, void** out) override;

  Mat& GetMat() { return m_mat; }
  IMatrix_QV* Interface() { return &m_xMatrix; }

 private:
  struct XMatrix_QV : IMatrix_QVStubs<MatrixOI> {
    using IMatrix_QVStubs::IMatrix_QVStubs;
    HRESULT GetDimensions(int* rows, int* cols) override;
    HRESULT Resize(int rows, int cols) override;
    HRESULT GetElem(int i, int j, double* out) override;
    HRESULT SetElem(int i, int j, double value) override;
  };
  bool InRange(int i, int j) const;

  Mat m_mat;
  XMatrix_QV m_xMatrix{this};
};

}  // namespace QV
