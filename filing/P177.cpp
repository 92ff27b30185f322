/*
 * Builds the supplier payments screen, two typed amounts with their total and a percentage beside
 * each, and refuses years before 2010. Amounts are boxes 94700 to 94702 and the percentages 94800
 * to 94802, matched row by row. A change in either typed amount runs CalculoTotales, which
 * rewrites the total and the whole percentage column.
 */
#include "filing/P177.h"

#include <QGroupBox>
#include <cmath>
#include <QLabel>

#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/Importes.h"
#include "recordbar/EntradaConsulta.h"

namespace {

const TDescripcionAnexo& Descripcion177() {
  static const TDescripcionAnexo d = [] {
    TDescripcionAnexo r;
    r.Pantalla = 177;
    r.Documento = 26;
    r.Titulo = QStringLiteral("Aplazamiento de pago a proveedores");
    r.Digitos = 5;
    r.Informe = QStringLiteral("Memoria15");
    r.Paginas = {{QStringLiteral("Pagina1"), {1, 1}, {1, 1}, {1, 0}}};
    r.Fondo = QStringLiteral("Memoria15");
    r.FondoPorPagina = false;
    r.TituloPdf = QStringLiteral("Aplazamientos de pago a proveedores ");
    r.NombrePdf = QStringLiteral("APLAZA");
    return r;
  }();
  return d;
}

}  // namespace

TF177::TF177(QWidget* Propietario) : TFormularioAnexoMemoria(Descripcion177(), Propietario) {
  Panel = PanelUnico();
  auto* g = new QGroupBox(QStringLiteral("PAGOS DEL EJERCICIO"), Panel);
  g->setObjectName(QStringLiteral("GrupoPagos"));
  const QString filas[3] = {QStringLiteral("Dentro del plazo máximo legal"), QStringLiteral("Resto"),
                            QStringLiteral("TOTAL")};
  const QString aplazamientos = QStringLiteral("Aplazamientos que al cierre sobrepasan plazo máximo");
  // The temporary label measures the longest caption and is destroyed at the end of the statement;
  // its width sets the column for all the boxes.
  const int x = 12 + QLabel(aplazamientos, Panel).sizeHint().width() + 24;
  Rotulo(g, QStringLiteral("%"), x + AnchoCasilla + 40, 24);
  for (int i = 0; i < 3; ++i) {
    const int y = 46 + i * AltoFila;
    Rotulo(g, filas[i], 12, y + 3, 0, i == 2);
    TEntrada* e = NuevaCasilla(g, 94700 + i, x, y, i == 2);
    // Only the two typed rows trigger the calculation. The deferrals box 94704 has no handler
    // because it takes no part in the total.
    if (i < 2) e->OnSalidaconCambio = [this](QObject*) { CalculoTotales(); };
    NuevaCasilla(g, 94800 + i, x + AnchoCasilla + 8, y, true);
  }
  Rotulo(g, aplazamientos, 12, 46 + 3 * AltoFila + 13);
  NuevaCasilla(g, 94704, x, 46 + 3 * AltoFila + 10);
  g->setGeometry(8, 6, x + 2 * AnchoCasilla + 30, 46 + 4 * AltoFila + 24);
  Loaded();
}

void TF177::CalculoTotales() {
  const double total = Suma({94700, 94701});
  setImporte(94702, total);
  setImporte(94802, 100.0);
  // The total is tested in whole cents, so a zero total, or a residue below half a cent, never
  // becomes a divisor.
  const double primero = std::llround(total * 100.0) != 0 ? Redondear(2, Importe(94700) / total * 100.0) : 0.0;
  setImporte(94800, primero);
  // The second share is the complement of the first, not a division of its own, so the two always
  // add up to 100. Amounts of 1 and 2 give 33.33 and 66.67.
  setImporte(94801, Redondear(2, 100.0 - primero));
}

// 2010 itself is accepted. For 2009 the period is emptied and takes the focus again, so the user
// has to enter another one.
bool TF177::PeriodoAbierto() {
  if (AnoEjercicio >= 2010) return true;
  MensajeAviso(QStringLiteral("El Anexo 15 de la Memoria sólo está disponible"),
               QStringLiteral("a partir del ejercicio 2010"));
  Periodo->setValor(QString());
  Periodo->Foco();
  return false;
}
