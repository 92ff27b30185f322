/*
 * Builds the boxes of the return over the form's page and moves figures between them and the
 * calculation functions. Leaving a withheld box or box 29 with a change runs CalcularTotal, which
 * reads all the boxes but writes back only the totals, while Calcular replaces every box with
 * calculated figures. Both finish with MarcaNegativa, after the amount to pay has been set. The
 * file and the draft are left to the frame, which receives the functions particular to this
 * return.
 */
#include "tax/withholding/FormularioModelo111.h"

#include <QLabel>
#include <cmath>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "tax/PaginaModelo.h"
#include "tax/data/withholding/CalculodeModelos.h"

QString TFModelo111::ElementoCasilla(int n) {
  if (n >= 1 && n <= 27) {
    // Boxes come in threes: box 7 gives (7 + 2) / 3 = 3 with remainder 1, so EtiPerceptores3, and
    // box 27 gives 29 / 3 = 9 with remainder 0, so EtiRetenciones9.
    const int grupo = (n + 2) / 3;
    switch (n % 3) {
      case 1: return QStringLiteral("EtiPerceptores%1").arg(grupo);
      case 2: return QStringLiteral("EtiPercepciones%1").arg(grupo);
      default: return QStringLiteral("EtiRetenciones%1").arg(grupo);
    }
  }
  if (n == 28) return QStringLiteral("EtiTotalLiquidacion1");
  if (n == 29) return QStringLiteral("EtiDeducciones");
  if (n == 30) return QStringLiteral("EtiTotalLiquidacion2");
  return QStringLiteral("EtiTotalLiquidacion3");  // the amount to pay
}

TFModelo111::TFModelo111(QWidget* Propietario) : TFRetenciones(111, Propietario) {
  setObjectName(QStringLiteral("F148"));
  setWindowTitle(QStringLiteral("Modelo 111"));
  for (int n = 1; n <= 30; ++n) {
    const bool cuenta = n <= 27 && n % 3 == 1;
    Casilla[n] = CampoPagina(QStringLiteral("Casilla%1").arg(n), QStringLiteral("CAS%1").arg(n), ElementoCasilla(n),
                             static_cast<int>(cuenta ? Entero : Importe));
    if (!cuenta) Casilla[n]->setLongitudEdit(13);
  }
  Casilla[28]->setEnabled(false);
  Casilla[29]->setEnabled(false);  // only for a complementary return
  Casilla[30]->setEnabled(false);
  // Number 0 matches no case in ElementoCasilla and so reaches its last return, the item of the
  // amount to pay.
  CasillaI = CampoPagina(QStringLiteral("CasillaI"), QStringLiteral("IMPING"), ElementoCasilla(0),
                         static_cast<int>(Importe));
  CasillaI->setEnabled(false);
  for (int g = 1; g <= 9; ++g)
    Casilla[CasillaRetenciones111(g)]->OnSalidaconCambio = [this](QObject*) { CalcularTotal(); };
  Casilla[29]->OnSalidaconCambio = [this](QObject*) { CalcularTotal(); };
  Terminar();
}

void TFModelo111::CalcularTotal() {
  TArreglo<double, 1, 30> c;
  for (int n = 1; n <= 30; ++n) c[n] = Casilla[n]->Valor().toDouble();
  double ingreso = 0;
  const TAplicacion* a = ObtenerAplicacion();
  CalcularTotal111(c, ingreso, a ? a->Moneda : MoEuros);
  Casilla[28]->setValor(c[28]);
  Casilla[30]->setValor(c[30]);
  CasillaI->setValor(ingreso);
  MarcaNegativa();
}

void TFModelo111::Calcular() {
  // A declaration type that reads as 0, as an empty field does, is raised to 1 before the
  // calculation.
  const Resultado_Modelo111 r =
      CalcularModelo111(Ejercicio->Valor().toInt(), Periodo->Valor().toInt(),
                        qMax(1, TipoDeclaracion->Valor().toInt()), DatosEmpresaActual().DeclaracionMensual);
  for (int n = 1; n <= 30; ++n) Casilla[n]->setValor(r.Casilla[n]);
  CasillaI->setValor(r.CIngreso);
  MarcaNegativa();
  Casilla[1]->Foco();
}

bool TFModelo111::GenerarFichero() {
  return FicheroDeclaracion(111, &LeerDeclaracion111, &RegistroFichero111, &ConstruirModelo110, &RegistroNRC111);
}

void TFModelo111::EmitirBorrador() {
  BorradorDeclaracion(111, &LeerDeclaracion111, &RegistroBorrador111De, &ImprimirBorrador111);
}
