/*
 * Lays five boxes and the company's address over the form's page and keeps the amount to pay in
 * step with them. A change in box 3 or 4 goes through CalcularTotal, which rewrites box 5 and the
 * amount to pay; a change typed in box 5 itself goes through Casilla5Exit and touches no other
 * box. Calcular sets all of them at once from the calculated result.
 */
#include "tax/withholding/FormularioModelo115.h"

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

// Indexed by box number. Entry 0 is only there to keep the numbers aligned and is not read, as the
// loop starts at 1.
const char* const kElementos[] = {"", "EtiPerceptores", "EtiBase", "EtiRetenciones", "EtiADeducir", "EtiAIngresar"};

}  // namespace

TFModelo115::TFModelo115(QWidget* Propietario) : TFRetenciones(115, Propietario) {
  setObjectName(QStringLiteral("F116"));
  setWindowTitle(QStringLiteral("Modelo 115"));
  for (int n = 1; n <= 5; ++n) {
    Casilla[n] = CampoPagina(QStringLiteral("Casilla%1").arg(n), QStringLiteral("CAS%1").arg(n),
                             QString::fromLatin1(kElementos[n]), static_cast<int>(n == 1 ? Entero : Importe));
    if (n > 1) Casilla[n]->setLongitudEdit(13);
  }
  Casilla[1]->setLongitudEdit(3);
  Casilla[4]->setEnabled(false);  // only for a complementary return
  CasillaI = CampoPagina(QStringLiteral("CasillaI"), QStringLiteral("IMPING"), QStringLiteral("EtiImporte"),
                         static_cast<int>(Importe));
  CasillaI->setEnabled(false);
  // The order of these eleven items is a contract with RotulosEmpresa, which matches its texts to
  // the labels by position alone. A label added here needs its text at the same place there.
  for (const char* e : {"EtiCodigo", "EtiVia", "EtiDomicilio", "EtiNumero", "EtiEscalera", "EtiPiso", "EtiPuerta",
                        "EtiTelefono", "EtiPostal", "EtiMunicipio", "EtiProvincia"})
    RotulosDomicilio << RotuloPagina(QString::fromLatin1(e), QString::fromLatin1(e));
  for (int n : {3, 4}) Casilla[n]->OnSalidaconCambio = [this](QObject*) { CalcularTotal(); };
  Casilla[5]->OnSalidaconCambio = [this](QObject*) { Casilla5Exit(); };
  Terminar();
}

void TFModelo115::RotulosEmpresa() {
  const TEmpresaActual& d = DatosEmpresaActual();
  // Padded with zeros to five digits, as the postal code below is: 8001 is shown as 08001.
  const QString textos[] = {QStringLiteral("%1").arg(d.AdminHacienda, 5, 10, QLatin1Char('0')),
                            d.TipoVia,
                            d.NombreVia,
                            d.NumeroVia,
                            d.EscaleraVia,
                            d.PisoVia,
                            d.PuertaVia,
                            d.Telefono,
                            QStringLiteral("%1").arg(d.CodigoPostal, 5, 10, QLatin1Char('0')),
                            d.Poblacion,
                            d.Provincia};
  // The bound is the number of labels, so there must never be more labels than entries in textos.
  for (int i = 0; i < RotulosDomicilio.size(); ++i) RotulosDomicilio[i]->setText(textos[i]);
}

void TFModelo115::CalcularTotal() {
  TArreglo<double, 1, 5> c;
  for (int n = 1; n <= 5; ++n) c[n] = Casilla[n]->Valor().toDouble();
  double ingreso = 0;
  const TAplicacion* a = ObtenerAplicacion();
  CalcularTotal115(c, ingreso, a ? a->Moneda : MoEuros);
  Casilla[5]->setValor(c[5]);
  CasillaI->setValor(ingreso);
  MarcaNegativa();
}

// The typed figure stands until box 3 or 4 changes, when CalcularTotal writes box 5 again.
void TFModelo115::Casilla5Exit() {
  CasillaI->setValor(Casilla[5]->Valor().toDouble());
  MarcaNegativa();
}

void TFModelo115::Calcular() {
  const Resultado_Modelo115 r =
      CalcularModelo115(Ejercicio->Valor().toInt(), Periodo->Valor().toInt(),
                        qMax(1, TipoDeclaracion->Valor().toInt()), DatosEmpresaActual().DeclaracionMensual);
  for (int n = 1; n <= 5; ++n) Casilla[n]->setValor(r.Casilla[n]);
  CasillaI->setValor(r.CIngreso);
  MarcaNegativa();
  Casilla[1]->Foco();
}

bool TFModelo115::GenerarFichero() {
  return FicheroDeclaracion(115, &LeerDeclaracion115, &RegistroFichero115, &ConstruirFichero115, &RegistroNRC115);
}

void TFModelo115::EmitirBorrador() {
  BorradorDeclaracion(115, &LeerDeclaracion115, &RegistroBorrador115De, &ImprimirBorrador115);
}
