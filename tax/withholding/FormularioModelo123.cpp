#include "tax/withholding/FormularioModelo123.h"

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
  for (int n : {1, 2, 3, 7}) Casilla[n]->setValor(r.Casilla[n]);
  CalcularTotal();
  Casilla[1]->Foco();
}

bool TFModelo123::GenerarFichero() {
  CargarEmpresaActual();
  if (!ComprobarRutaFicherosAgencia(QStringLiteral("Confirme si desea indicarla"))) return false;
  TDeclaracion123 d;
  if (!LeerDeclaracion123(EjercicioTemporal, PeriodoTemporal, TipoDecTemporal, d)) return false;
  const TParametrosActual& p = ParametrosActual();
  const QString carpeta = p.RutaFicherosAEAT.trimmed();
  AbrirMensajeProceso(QStringLiteral("Generando modelo 123"), false);
  const RegistroModelo123 r =
      RegistroFichero123(d, Mensual(), BDatosAplicacion(), carpeta, DatosEmpresaActual(), p.HojaAdicionalAEAT);
  const TFicheroModelo f = ConstruirFichero123(r);
  CerrarMensajeProceso();
  const bool sinErrores = f.Errores.isEmpty() && f.Rechazos.isEmpty();
  // The file reaches the folder only once the user goes on past the
  // errors: a no leaves the folder as it was.
  if (!GrabarFicheroModeloConErrores(*Informe1, QStringLiteral("123"), f, r.RutaInternet, r.NombreFichero))
    return false;
  QString nrc;
  if (LlevaLineaNRCRetenciones(d.FormaPago, d.NRC, d.CasillaI)) {
    RegistroModeloNRC n = RegistroNRC123(d, Mensual(), carpeta, DatosEmpresaActual());
    GenerarLineaNRC(n);
    if (!n.LineaModelo.isEmpty()) nrc = n.NombreFichero;
  }
  const QString ruta = QDir(r.RutaInternet).filePath(r.NombreFichero);
  if (Confirmar(QStringLiteral("Ficheros generados: ") + ruta + (nrc.isEmpty() ? QString() : QStringLiteral(" y ") + nrc),
                QStringLiteral("¿Desea acceder a la página Web de la Agencia Tributaria?"), true)) {
    const QString direccion = ObtenerUrlAEAT(d.Ejercicio, 123, ruta, false);
    if (direccion.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) AbrirDireccionEscritorio(direccion);
  }
  return sinErrores;
}

void TFModelo123::EmitirBorrador() {
  TDeclaracion123 d;
  if (!LeerDeclaracion123(EjercicioTemporal, PeriodoTemporal, TipoDecTemporal, d)) return;
  CargarEmpresaActual();
  QString cuenta;
  if (Banco->Valor().toInt() != 0) cuenta = CCC->text();
  RegistroBorrador123 r = RegistroBorrador123De(d, Mensual(), DatosEmpresaActual(), cuenta);
  if (Formato == 6) {
    r.ModoImpresion = miGrabarPDF;
    const TAplicacion* a = ObtenerAplicacion();
    r.RutaGrabacion = a ? a->RutaGesDocumental : QString();
    r.FicheroGrabacion = NombreGesDocRetenciones(BDatosAplicacion(), 123, Ejercicio->Valor().toInt(),
                                                 Periodo->Valor().toInt(), qMax(1, TipoDeclaracion->Valor().toInt()));
  } else {
    r.ModoImpresion = miPDF;
    r.eMail = Mail;
    r.Asunto = Asunto;
  }
  ImprimirBorrador123(r);
}
