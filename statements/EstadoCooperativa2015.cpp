#include "statements/EstadoCooperativa2015.h"

TImpresionPlantilla ImpresionCooperativa2015(const TMiembroEstado& Miembro) {
  const bool balance = Miembro.Familia == TFamiliaCasillas::Balance;
  TImpresionPlantilla d;
  d.Plantilla = Miembro.Informe;
  d.Paginas = Miembro.Paginas;
  d.FondoPorPagina = Miembro.FondoPorPagina;
  d.SufijoPagina = balance;
  d.OperacionEmpresa = 16;
  d.EurosCadaPagina = balance && Miembro.EtiquetaEuros;
  d.LongitudCasilla = balance ? 6 : 5;
  d.ListaPaginas = balance;
  return d;
}

TFEstadoCooperativa2015::TFEstadoCooperativa2015(const TMiembroEstado& Miembro,
                                                 const TDisposicionPaginas& Disposicion, QWidget* Propietario)
    : TFEstadoPaginas(Miembro, Disposicion, Propietario) {}

void TFEstadoCooperativa2015::ListarModelo() { ImprimirPlantillaEstado(*this, ImpresionCooperativa2015(Miembro())); }
