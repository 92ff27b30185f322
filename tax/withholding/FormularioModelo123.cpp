/*
 * Lays eight boxes over the form's page and derives boxes 6 and 8 and the amount to pay from the
 * others. A change in box 3, 5 or 7 runs CalcularTotal, and Calcular ends in the same method, so
 * the totals on screen come from one place. The file and the draft are produced by the frame with
 * the functions passed to it here.
 */
#include "tax/withholding/FormularioModelo123.h"

#include <QLabel>
#include <cmath>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "tax/PaginaModelo.h"
#include "tax/data/withholding/CalculodeModelos.h"

namespace {

// Indexed by box number, with entry 0 unused, so the order must follow the boxes from 1 to 8.
const char* const kElementos[] = {"",           "EtiPerceptores",      "EtiBase",     "EtiRetenciones",
                                   "EtiIngresosAnteriores", "EtiRegularizacion", "EtiTotalRetenciones", "EtiADeducir",
                                   "EtiResultado"};

}  // namespace

TFModelo123::TFModelo123(QWidget* Propietario) : TFRetenciones(123, Propietario) {
  setObjectName(QStringLiteral("F75"));
  setWindowTitle(QStringLiteral("Modelo 123"));
  for (int n = 1; n <= 8; ++n) {
    Casilla[n] = CampoPagina(QStringLiteral("Casilla%1").arg(n), QStringLiteral("CAS%1").arg(n),
                             QString::fromLatin1(kElementos[n]), static_cast<int>(n == 1 ? Entero : Importe));
    Casilla[n]->setLongitudEdit(n == 1 ? 3 : 13);
  }
  Casilla[6]->setEnabled(false);
  Casilla[7]->setEnabled(false);  // only for a complementary return
  Casilla[8]->setEnabled(false);
  CasillaI = CampoPagina(QStringLiteral("CasillaI"), QStringLiteral("IMPING"), QStringLiteral("EtiAIngresar"),
                         static_cast<int>(Importe));
  CasillaI->setEnabled(false);
  for (int n : {3, 5, 7}) Casilla[n]->OnSalidaconCambio = [this](QObject*) { CalcularTotal(); };
  Terminar();
}

void TFModelo123::CalcularTotal() {
  TArreglo<double, 1, 8> c;
  for (int n = 1; n <= 8; ++n) c[n] = Casilla[n]->Valor().toDouble();
  double ingreso = 0;
  const TAplicacion* a = ObtenerAplicacion();
  // All eight boxes go in, but only 6 and 8 and the amount to pay are written back. MoEuros is
  // used when there is no application object.
  CalcularTotal123(c, ingreso, a ? a->Moneda : MoEuros);
  Casilla[6]->setValor(c[6]);
  Casilla[8]->setValor(c[8]);
  CasillaI->setValor(ingreso);
  MarcaNegativa();
}

void TFModelo123::Calcular() {
  const Resultado_Modelo123 r =
      CalcularModelo123(Ejercicio->Valor().toInt(), Periodo->Valor().toInt(),
                        qMax(1, TipoDeclaracion->Valor().toInt()), DatosEmpresaActual().DeclaracionMensual);
  // Only these boxes are taken from the result. Boxes 4 and 5 keep what the user typed.
  for (int n : {1, 2, 3, 7}) Casilla[n]->setValor(r.Casilla[n]);
  // Has to follow the loop, because CalcularTotal reads its figures back from the boxes, including
  // the kept 4 and 5.
  CalcularTotal();
  Casilla[1]->Foco();
}

bool TFModelo123::GenerarFichero() {
  return FicheroDeclaracion(123, &LeerDeclaracion123, &RegistroFichero123, &ConstruirFichero123, &RegistroNRC123);
}

void TFModelo123::EmitirBorrador() {
  BorradorDeclaracion(123, &LeerDeclaracion123, &RegistroBorrador123De, &ImprimirBorrador123);
}
