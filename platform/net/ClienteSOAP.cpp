#include "platform/net/ClienteSOAP.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "platform/net/DireccionRed.h"

namespace {

const QString kSobre11 = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kSobre12 = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");
const QString kInstanciaXSD = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString kErrorServicio = QStringLiteral("ErrorServicioSOAP");
const QString kErrorComunicacion = QStringLiteral("ErrorComunicacion");
const QString kRespuestaNoValida = QStringLiteral("La respuesta del servicio web no es válida");
// Deeper replies are refused rather than read without end.
constexpr int kProfundidadMaxima = 64;

void EscribirNodo(QXmlStreamWriter& x, const TNodoSOAP& n, const QString& EspacioActual) {
  // Each element takes its namespace as the default one, so that the
  // request reads like the service's own documents.
  x.writeStartElement(n.Nombre);
  if (n.Espacio != EspacioActual) x.writeDefaultNamespace(n.Espacio);
  if (n.Nulo) x.writeAttribute(kInstanciaXSD, QStringLiteral("nil"), QStringLiteral("true"));
  if (!n.Texto.isEmpty()) x.writeCharacters(n.Texto);
  for (const TNodoSOAP& h : n.Hijos) EscribirNodo(x, h, n.Espacio);
  x.writeEndElement();
}

bool LeerNodo(QXmlStreamReader& x, TNodoSOAP& n, int Profundidad) {
  if (Profundidad > kProfundidadMaxima) return false;
  n.Nombre = x.name().toString();
  n.Espacio = x.namespaceUri().toString();
  const QStringView nulo = x.attributes().value(kInstanciaXSD, QStringLiteral("nil"));
  n.Nulo = nulo == QLatin1String("true") || nulo == QLatin1String("1");
  while (!x.atEnd()) {
    switch (x.readNext()) {
      case QXmlStreamReader::StartElement: {
        TNodoSOAP h;
        if (!LeerNodo(x, h, Profundidad + 1)) return false;
        n.Hijos.append(std::move(h));
        break;
      }
      case QXmlStreamReader::Characters:
        n.Texto += x.text();
        break;
      case QXmlStreamReader::EndElement:
        if (n.Nulo) n.Texto.clear();
        return true;
      default:
        break;
    }
  }
  return false;
}

QString TextoFallo(const TNodoSOAP& Fallo) {
  if (const TNodoSOAP* s = Fallo.Hijo(QStringLiteral("faultstring"))) return s->Texto.trimmed();
  if (const TNodoSOAP* r = Fallo.Hijo(QStringLiteral("Reason")))
    if (const TNodoSOAP* t = r->Hijo(QStringLiteral("Text"))) return t->Texto.trimmed();
  return QString();
}

}  // namespace

ErrorSOAP::ErrorSOAP(const QString& Clase, const QString& Mensaje)
    : std::runtime_error((Clase + QStringLiteral(": ") + Mensaje).toStdString()),
      clase(Clase),
      mensaje(Mensaje) {}

const TNodoSOAP* TNodoSOAP::Hijo(const QString& NombreLocal) const {
  for (const TNodoSOAP& h : Hijos)
    if (h.Nombre == NombreLocal) return &h;
  return nullptr;
}

TNodoSOAP& TNodoSOAP::Anadir(const QString& NombreHijo, const QString& EspacioHijo,
                             const QString& TextoHijo) {
  Hijos.append(TNodoSOAP{.Nombre = NombreHijo, .Espacio = EspacioHijo, .Texto = TextoHijo});
  return Hijos.last();
}

QByteArray EscribirSobreSOAP(const TNodoSOAP& Cuerpo, TVersionSOAP Version) {
  const QString sobre = Version == TVersionSOAP::Soap12 ? kSobre12 : kSobre11;
  QByteArray salida;
  QXmlStreamWriter x(&salida);
  x.writeStartDocument();
  x.writeNamespace(sobre, QStringLiteral("s"));
  x.writeStartElement(sobre, QStringLiteral("Envelope"));
  x.writeStartElement(sobre, QStringLiteral("Body"));
  EscribirNodo(x, Cuerpo, QString());
  x.writeEndElement();
  x.writeEndElement();
  x.writeEndDocument();
  return salida;
}

TNodoSOAP LeerSobreSOAP(const QByteArray& Respuesta) {
  QXmlStreamReader x(Respuesta);
  TNodoSOAP raiz;
  bool leido = false;
  while (!x.atEnd() && !leido) {
    if (x.readNext() == QXmlStreamReader::StartElement) {
      if (!LeerNodo(x, raiz, 0)) throw ErrorSOAP(kErrorComunicacion, kRespuestaNoValida);
      leido = true;
    }
  }
  if (!leido || x.hasError() || raiz.Nombre != QLatin1String("Envelope") ||
      (raiz.Espacio != kSobre11 && raiz.Espacio != kSobre12))
    throw ErrorSOAP(kErrorComunicacion, kRespuestaNoValida);
  const TNodoSOAP* cuerpo = raiz.Hijo(QStringLiteral("Body"));
  if (!cuerpo || cuerpo->Hijos.isEmpty()) throw ErrorSOAP(kErrorComunicacion, kRespuestaNoValida);
  const TNodoSOAP& primero = cuerpo->Hijos.first();
  if (primero.Nombre == QLatin1String("Fault") && primero.Espacio == raiz.Espacio)
    throw ErrorSOAP(kErrorServicio, TextoFallo(primero));
  return primero;
}

TNodoSOAP TClienteSOAP::Llamar(const QString& Accion, const TNodoSOAP& Cuerpo) const {
  QString motivo;
  if (!DireccionWebAdmitida(Direccion, &motivo)) throw ErrorSOAP(kErrorComunicacion, motivo);

  QNetworkRequest peticion(Direccion);
  peticion.setTransferTimeout(qMax(1, TiempoEspera) * 1000);
  peticion.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  if (Version == TVersionSOAP::Soap12) {
    peticion.setHeader(QNetworkRequest::ContentTypeHeader,
                       QStringLiteral("application/soap+xml; charset=utf-8; action=\"%1\"").arg(Accion));
  } else {
    peticion.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml; charset=utf-8"));
    peticion.setRawHeader("SOAPAction", '"' + Accion.toUtf8() + '"');
  }

  QNetworkAccessManager red;
  QNetworkReply* respuesta = red.post(peticion, EscribirSobreSOAP(Cuerpo, Version));
  QEventLoop espera;
  QObject::connect(respuesta, &QNetworkReply::finished, &espera, &QEventLoop::quit);
  if (!respuesta->isFinished()) espera.exec(QEventLoop::ExcludeUserInputEvents);

  const int estado = respuesta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QString frase = respuesta->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
  const QNetworkReply::NetworkError error = respuesta->error();
  const QString textoError = respuesta->errorString();
  const QByteArray cuerpo = estado != 0 ? respuesta->readAll() : QByteArray();
  respuesta->deleteLater();

  if (estado == 0) {
    if (error == QNetworkReply::TimeoutError || error == QNetworkReply::OperationCanceledError)
      throw ErrorSOAP(kErrorComunicacion, QStringLiteral("Tiempo de espera agotado"));
    throw ErrorSOAP(kErrorComunicacion, textoError);
  }
  // A fault comes with status 500 (SOAP 1.1) or 400/500 (SOAP 1.2): read
  // what the service answered before taking the status as the error.
  if (estado == 200 || ((estado == 500 || estado == 400) && !cuerpo.trimmed().isEmpty())) {
    try {
      return LeerSobreSOAP(cuerpo);
    } catch (const ErrorSOAP& e) {
      if (estado == 200 || e.Clase() == kErrorServicio) throw;
    }
  }
  throw ErrorSOAP(kErrorComunicacion, QStringLiteral("Error HTTP %1 %2").arg(estado).arg(frase).trimmed());
}

namespace {
const TNodoSOAP* Presente(const TNodoSOAP& Registro, const QString& Nombre) {
  const TNodoSOAP* n = Registro.Hijo(Nombre);
  return n && !n->Nulo ? n : nullptr;
}
int Entero(const TNodoSOAP& n) {
  bool ok = false;
  const int v = n.Texto.trimmed().toInt(&ok);
  if (!ok && !n.Texto.trimmed().isEmpty()) throw ErrorSOAP(kErrorComunicacion, kRespuestaNoValida);
  return ok ? v : 0;
}
}  // namespace

void LeerElemento(const TNodoSOAP& Registro, const QString& Nombre, TElementoSOAP<QString>& Campo) {
  if (const TNodoSOAP* n = Presente(Registro, Nombre)) Campo = n->Texto;
}

void LeerElemento(const TNodoSOAP& Registro, const QString& Nombre, TElementoSOAP<int>& Campo) {
  if (const TNodoSOAP* n = Presente(Registro, Nombre)) Campo = Entero(*n);
}

void LeerElemento(const TNodoSOAP& Registro, const QString& Nombre, TElementoSOAP<bool>& Campo) {
  if (const TNodoSOAP* n = Presente(Registro, Nombre)) {
    const QString t = n->Texto.trimmed();
    Campo = t == QLatin1String("true") || t == QLatin1String("1");
  }
}

void LeerElemento(const TNodoSOAP& Registro, const QString& Nombre, TElementoSOAP<QStringList>& Campo) {
  if (const TNodoSOAP* n = Presente(Registro, Nombre)) {
    QStringList v;
    for (const TNodoSOAP& h : n->Hijos) v.append(h.Nulo ? QString() : h.Texto);
    Campo = v;
  }
}

void LeerElemento(const TNodoSOAP& Registro, const QString& Nombre, TElementoSOAP<QList<int>>& Campo) {
  if (const TNodoSOAP* n = Presente(Registro, Nombre)) {
    QList<int> v;
    v.reserve(n->Hijos.size());
    for (const TNodoSOAP& h : n->Hijos) v.append(h.Nulo ? 0 : Entero(h));
    Campo = v;
  }
}

void EscribirElemento(TNodoSOAP& Registro, const QString& Nombre, const QString& Espacio,
                      const TElementoSOAP<QString>& Campo) {
  if (Campo.Especificado()) Registro.Anadir(Nombre, Espacio, Campo.Valor());
}

void EscribirElemento(TNodoSOAP& Registro, const QString& Nombre, const QString& Espacio,
                      const TElementoSOAP<int>& Campo) {
  if (Campo.Especificado()) Registro.Anadir(Nombre, Espacio, QString::number(Campo.Valor()));
}

void EscribirElemento(TNodoSOAP& Registro, const QString& Nombre, const QString& Espacio,
                      const TElementoSOAP<bool>& Campo) {
  if (Campo.Especificado())
    Registro.Anadir(Nombre, Espacio, Campo.Valor() ? QStringLiteral("true") : QStringLiteral("false"));
}

void EscribirElemento(TNodoSOAP& Registro, const QString& Nombre, const QString& Espacio,
                      const TElementoSOAP<QStringList>& Campo, const QString& EspacioArrays) {
  if (!Campo.Especificado()) return;
  TNodoSOAP& lista = Registro.Anadir(Nombre, Espacio);
  for (const QString& v : Campo.Valor()) lista.Anadir(QStringLiteral("string"), EspacioArrays, v);
}

void EscribirElemento(TNodoSOAP& Registro, const QString& Nombre, const QString& Espacio,
                      const TElementoSOAP<QList<int>>& Campo, const QString& EspacioArrays) {
  if (!Campo.Especificado()) return;
  TNodoSOAP& lista = Registro.Anadir(Nombre, Espacio);
  for (int v : Campo.Valor()) lista.Anadir(QStringLiteral("int"), EspacioArrays, QString::number(v));
}
