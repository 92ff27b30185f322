#include "tax/withholding/FormularioModelo115.h"

#include <QDir>
#include <QLabel>
#include <cmath>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DireccionesAEAT.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "controls/Entrada.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "tax/PaginaModelo.h"
#include "tax/data/withholding/CalculodeModelos.h"
#include "tax/data/ErroresGeneracion.h"
#include "tax/data/RutaFicherosAgencia.h"

namespace {

QString BDatosAplicacion() {
  const TAplicacion* a = ObtenerAplicacion();
  return a ? a->BDatos : QString();
}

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
  for (const char* e : {"EtiCodigo", "EtiVia", "EtiDomicilio", "EtiNumero", "EtiEscalera", "EtiPiso", "EtiPuerta",
                        "EtiTelefono", "EtiPostal", "EtiMunicipio", "EtiProvincia"})
    RotulosDomicilio << RotuloPagina(QString::fromLatin1(e), QString::fromLatin1(e));
  for (int n : {3, 4}) Casilla[n]->OnSalidaconCambio = [this](QObject*) { CalcularTotal(); };
  Casilla[5]->OnSalidaconCambio = [this](QObject*) { Casilla5Exit(); };
  Terminar();
}

void TFModelo115::RotulosEmpresa() {
  const TEmpresaActual& d = DatosEmpresaActual();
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
  CargarEmpresaActual();
  if (!ComprobarRutaFicherosAgencia(QStringLiteral("Confirme si desea indicarla"))) return false;
  TDeclaracion115 d;
  if (!LeerDeclaracion115(EjercicioTemporal, PeriodoTemporal, TipoDecTemporal, d)) return false;
  const TParametrosActual& p = ParametrosActual();
  const QString carpeta = p.RutaFicherosAEAT.trimmed();
  AbrirMensajeProceso(QStringLiteral("Generando modelo 115"), false);
  const RegistroModelo115 r =
      RegistroFichero115(d, Mensual(), BDatosAplicacion(), carpeta, DatosEmpresaActual(), p.HojaAdicionalAEAT);
  const TFicheroModelo f = ConstruirFichero115(r);
  CerrarMensajeProceso();
  const bool sinErrores = f.Errores.isEmpty() && f.Rechazos.isEmpty();
  // The file reaches the folder only once the user goes on past the
  // errors: a no leaves the folder as it was.
  if (!GrabarFicheroModeloConErrores(*Informe1, QStringLiteral("115"), f, r.RutaInternet, r.NombreFichero))
    return false;
  QString nrc;
  if (LlevaLineaNRCRetenciones(d.FormaPago, d.NRC, d.CasillaI)) {
    RegistroModeloNRC n = RegistroNRC115(d, Mensual(), carpeta, DatosEmpresaActual());
    GenerarLineaNRC(n);
    if (!n.LineaModelo.isEmpty()) nrc = n.NombreFichero;
  }
  const QString ruta = QDir(r.RutaInternet).filePath(r.NombreFichero);
  if (Confirmar(QStringLiteral("Ficheros generados: ") + ruta + (nrc.isEmpty() ? QString() : QStringLiteral(" y ") + nrc),
                QStringLiteral("¿Desea acceder a la página Web de la Agencia Tributaria?"), true)) {
    const QString direccion = ObtenerUrlAEAT(d.Ejercicio, 115, ruta, false);
    if (direccion.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) AbrirDireccionEscritorio(direccion);
  }
  return sinErrores;
}

void TFModelo115::EmitirBorrador() {
  TDeclaracion115 d;
  if (!LeerDeclaracion115(EjercicioTemporal, PeriodoTemporal, TipoDecTemporal, d)) return;
  CargarEmpresaActual();
  QString cuenta;
  if (Banco->Valor().toInt() != 0) cuenta = CCC->text();
  RegistroBorrador115 r = RegistroBorrador115De(d, Mensual(), DatosEmpresaActual(), cuenta);
  if (Formato == 6) {
    r.ModoImpresion = miGrabarPDF;
    const TAplicacion* a = ObtenerAplicacion();
    r.RutaGrabacion = a ? a->RutaGesDocumental : QString();
    r.FicheroGrabacion = NombreGesDocRetenciones(BDatosAplicacion(), 115, Ejercicio->Valor().toInt(),
                                                 Periodo->Valor().toInt(), qMax(1, TipoDeclaracion->Valor().toInt()));
  } else {
    r.ModoImpresion = miPDF;
    r.eMail = Mail;
    r.Asunto = Asunto;
  }
  ImprimirBorrador115(r);
}
