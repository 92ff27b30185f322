#include "tax/withholding/FormularioModelo111.h"

#include <QDir>
#include <QLabel>
#include <cmath>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DireccionesAEAT.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "controls/Entrada.h"
#include "platform/db/ClientDataSet.h"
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

}  // namespace

QString TFModelo111::ElementoCasilla(int n) {
  if (n >= 1 && n <= 27) {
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
  const Resultado_Modelo111 r =
      CalcularModelo111(Ejercicio->Valor().toInt(), Periodo->Valor().toInt(),
                        qMax(1, TipoDeclaracion->Valor().toInt()), DatosEmpresaActual().DeclaracionMensual);
  for (int n = 1; n <= 30; ++n) Casilla[n]->setValor(r.Casilla[n]);
  CasillaI->setValor(r.CIngreso);
  MarcaNegativa();
  Casilla[1]->Foco();
}

bool TFModelo111::GenerarFichero() {
  CargarEmpresaActual();
  if (!ComprobarRutaFicherosAgencia(QStringLiteral("Confirme si desea indicarla"))) return false;
  TDeclaracion111 d;
  if (!LeerDeclaracion111(EjercicioTemporal, PeriodoTemporal, TipoDecTemporal, d)) return false;
  const TParametrosActual& p = ParametrosActual();
  const QString carpeta = p.RutaFicherosAEAT.trimmed();
  AbrirMensajeProceso(QStringLiteral("Generando modelo 111"), false);
  const RegistroModelo110 r =
      RegistroFichero111(d, Mensual(), BDatosAplicacion(), carpeta, DatosEmpresaActual(), p.HojaAdicionalAEAT);
  const TFicheroModelo f = ConstruirModelo110(r);
  CerrarMensajeProceso();
  const bool sinErrores = f.Errores.isEmpty() && f.Rechazos.isEmpty();
  // The file reaches the folder only once the user goes on past the
  // errors: a no leaves the folder as it was.
  if (!GrabarFicheroModeloConErrores(*Informe1, QStringLiteral("111"), f, r.RutaInternet, r.NombreFichero))
    return false;
  QString nrc;
  if (LlevaLineaNRCRetenciones(d.FormaPago, d.NRC, d.CasillaI)) {
    RegistroModeloNRC n = RegistroNRC111(d, Mensual(), carpeta, DatosEmpresaActual());
    GenerarLineaNRC(n);
    if (!n.LineaModelo.isEmpty()) nrc = n.NombreFichero;
  }
  const QString ruta = QDir(r.RutaInternet).filePath(r.NombreFichero);
  if (Confirmar(QStringLiteral("Ficheros generados: ") + ruta + (nrc.isEmpty() ? QString() : QStringLiteral(" y ") + nrc),
                QStringLiteral("¿Desea acceder a la página Web de la Agencia Tributaria?"), true)) {
    const QString direccion = ObtenerUrlAEAT(d.Ejercicio, 111, ruta, false);
    if (direccion.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) AbrirDireccionEscritorio(direccion);
  }
  return sinErrores;
}

void TFModelo111::EmitirBorrador() {
  TDeclaracion111 d;
  if (!LeerDeclaracion111(EjercicioTemporal, PeriodoTemporal, TipoDecTemporal, d)) return;
  CargarEmpresaActual();
  QString cuenta;
  if (Banco->Valor().toInt() != 0) cuenta = CCC->text();
  RegistroBorrador111 r = RegistroBorrador111De(d, Mensual(), DatosEmpresaActual(), cuenta);
  if (Formato == 6) {
    r.ModoImpresion = miGrabarPDF;
    const TAplicacion* a = ObtenerAplicacion();
    r.RutaGrabacion = a ? a->RutaGesDocumental : QString();
    r.FicheroGrabacion = NombreGesDocRetenciones(BDatosAplicacion(), 111, Ejercicio->Valor().toInt(),
                                                 Periodo->Valor().toInt(), qMax(1, TipoDeclaracion->Valor().toInt()));
  } else {
    r.ModoImpresion = miPDF;
    r.eMail = Mail;
    r.Asunto = Asunto;
  }
  ImprimirBorrador111(r);
}
