#include "tax/data/SalidaBorradores.h"

#include <utility>

#include "app/InformesRave.h"
#include "app/SalidasInformes.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "data/Importes.h"
#include "platform/win/Rutas.h"

namespace {

TObservadorBorradores& Observador() {
  static TObservadorBorradores o;
  return o;
}

void Avisar(const TOperacionBorrador& Operacion) {
  if (Observador()) Observador()(Operacion);
}

}  // namespace

void EstablecerObservadorBorradores(TObservadorBorradores Nuevo) { Observador() = std::move(Nuevo); }

void OperacionBorrador(int Operacion, const QString& Nombre, const QString& Valor) {
  Avisar({Operacion, Nombre, Valor, QString()});
  ProcesarInformeRave(Operacion, Nombre, Valor);
}

void TextoBorrador(const QString& Item, const QString& Texto) { OperacionBorrador(1, Item, Texto); }

void FondoBorrador(const QString& Proyecto, const QString& Imagen) {
  const QString relativa = QStringLiteral("ZIDUDU/MODELOS/%1/%2").arg(Proyecto, Imagen);
  const QString hallada = BuscarSinMayusculas(RaizInformes(), relativa);
  OperacionBorrador(2, QStringLiteral("Fondo"), hallada.isEmpty() ? RaizInformes() + QLatin1Char('/') + relativa
                                                                 : hallada);
}

void SalidaBorrador(const TSalidaBorrador& Salida, const QString& Informe, const QString& Paginas,
                    const QString& Documento, bool ConGrabar) {
  switch (Salida.Modo) {
    case miPantalla:
      OperacionBorrador(5, Informe, Paginas);
      break;
    case miImpresora:
      OperacionBorrador(3, Informe, Paginas);
      break;
    case miPDF:
      OperacionBorrador(4, Informe, Paginas);
      break;
    case miMail: {
      TDatosCorreoInforme d;
      d.Informe = Informe;
      d.Paginas = Paginas;
      d.Documento = Documento;
      d.Direccion = Salida.eMail;
      d.Asunto = Salida.Asunto;
      d.Cuerpo = Salida.Mensaje;
      Avisar({kOperacionCorreo, Informe, Paginas, Documento});
      EnviarInformeRaveCorreo(d);
      break;
    }
    case miGrabarPDF: {
      if (!ConGrabar || !NombreSimpleInforme(Salida.FicheroGrabacion)) break;
      QString carpeta = Salida.RutaGrabacion;
      if (!carpeta.endsWith(QLatin1Char('\\')) && !carpeta.endsWith(QLatin1Char('/'))) carpeta += QLatin1Char('\\');
      OperacionBorrador(12, Informe, Paginas + QLatin1Char(';') + carpeta + QLatin1Char(';') +
                                         Salida.FicheroGrabacion + QLatin1Char(';'));
      break;
    }
    default:
      break;
  }
}

QString ImporteBorrador(double Importe) { return ImporteATexto(true, Importe); }

QString NumeroBorrador(double Valor) { return FormatearNumeroMiles(Valor); }

QString PeriodoBorrador(bool Mensual, int Periodo) {
  return Mensual ? EnteroATexto(Periodo, 2) : QString::number(Periodo) + QLatin1Char('T');
}

QString FechaBorrador(int Fecha) { return Fecha > 0 ? FechaEnLetra(Fecha) : QString(); }

QString LugarFechaBorrador(const QString& Poblacion, int Fecha) {
  if (Fecha <= 0) return QString();
  return Poblacion + QStringLiteral(", a ") + FechaEnLetra(Fecha);
}

void DomicilioBorrador(const TDomicilioBorrador& d) {
  using D = TDomicilioBorrador;
  static const std::pair<const char*, QString D::*> etiquetas[] = {
      {"EtiVia", &D::Via},     {"EtiDomicilio", &D::Domicilio}, {"EtiNumero", &D::Numero},
      {"EtiEscalera", &D::Escalera}, {"EtiPiso", &D::Piso}, {"EtiPuerta", &D::Puerta},
      {"EtiTelefono", &D::Telefono}, {"EtiMunicipio", &D::Poblacion}, {"EtiProvincia", &D::Provincia}};
  for (const auto& [etiqueta, campo] : etiquetas) TextoBorrador(QString::fromLatin1(etiqueta), d.*campo);
  TextoBorrador(QStringLiteral("EtiPostal"), EnteroATexto(d.Postal, 5));
}
