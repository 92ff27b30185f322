#include "statements/P166.h"

#include <QScrollArea>
#include <QScrollBar>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/PaginasImagen.h"
#include "statements/data/CalculoIngresosGastos.h"
#include "statements/data/DefinicionesLibro.h"

TF166::TF166(QWidget* Propietario)
    : TFEstadoPaginas(MiembroEstadoIngresosGastosNormal(), DisposicionIngresosGastosNormal(), Propietario),
      ingresos_(MiembroIngresosGastosNormal()) {
  setWindowTitle(ingresos_.Caption);
  Loaded();
}

double TF166::Importe(int Casilla, const QString& Columna) const {
  return TFEstadoDocumento::Importe(NombreCasillaIngresosGastos(Casilla, Columna));
}

QMap<int, double> TF166::ColumnaImportes(const QString& Columna) const {
  QMap<int, double> r;
  for (const TFilaIngresosGastos& f : ingresos_.Filas) r.insert(f.Casilla, Importe(f.Casilla, Columna));
  return r;
}

QMap<int, QString> TF166::Notas() const {
  QMap<int, QString> r;
  for (const TFilaIngresosGastos& f : ingresos_.Filas)
    if (const TEntrada* e = Campo(NombreCasillaIngresosGastos(f.Casilla, QStringLiteral("NO"))))
      if (!e->Text().isEmpty()) r.insert(f.Casilla, e->Text());
  return r;
}

void TF166::CargarPeriodo() {
  TFEstadoPaginas::CargarPeriodo();
  if (Periodo->Valor().toString().trimmed().isEmpty()) return;
  if (TEntrada* c = Campo(NombreCasillaIngresosGastos(CasillaResultadoIngresosGastos, QStringLiteral("AC"))))
    c->Foco();
}

void TF166::CalcularDesdeContabilidad() {
  // Typed amounts and notes give way to the calculation.
  Limpiar();
  const QString codigo = Periodo->Valor().toString().trimmed();
  TAplicacion* a = ObtenerAplicacion();
  QMap<int, double> actual, anterior;
  if (a && !codigo.isEmpty()) {
    const TRedondeoEstado redondeo;
    const int digitos = ParametrosActual().DigitosPlan;
    try {
      const QList<TLineaIngresosGastos> lineas = LineasIngresosGastos(LeerTipoLibro(ingresos_.Tipo));
      TSeleccionIngresosGastos s = SeleccionIngresosGastos(codigo);
      actual = ImportesIngresosGastos(7, ingresos_, lineas, s, digitos, redondeo);
      if (ExisteAnterior) {
        TSeleccionIngresosGastos sa = s;
        sa.Periodo = EjercicioAnterior;
        sa.FechaInicial = FechaInicialAnterior;
        sa.FechaFinal = FechaFinalAnterior;
        anterior = ImportesAnteriorIngresosGastos(*a, BDAnterior, ingresos_, lineas, sa, digitos, redondeo);
        if (EjercicioCerrado) TraspasarNotasAnterior();
      }
    } catch (const ErrorPrograma& e) {
      MensajeAviso(e.Mensaje());
      return;
    }
  }
  for (const auto& [columna, sumas] : {std::pair{QStringLiteral("AC"), actual}, {QStringLiteral("AN"), anterior}}) {
    TColumnaIngresosGastos c;
    TraspasarIngresosGastos(ingresos_, sumas, c);
    for (auto it = c.cbegin(); it != c.cend(); ++it) setImporte(NombreCasillaIngresosGastos(it.key(), columna), it.value());
  }
  CalcularTotales();
}

void TF166::ListarModelo() {
  ListarIngresosGastosPaginas(ingresos_, ColumnaImportes(QStringLiteral("AC")), ColumnaImportes(QStringLiteral("AN")),
                              Notas());
}

void TF166::SubirPagina() {
  if (QScrollBar* b = Paginas->Contenedor->verticalScrollBar()) b->setValue(0);
}

void TF166::Barra1Funcion(int Funcion) {
  TFEstadoPaginas::Barra1Funcion(Funcion);
  if (Funcion == 1 || Funcion == 2) SubirPagina();
}
