#include "support/ServidorSOAPPrueba.h"

#include <QXmlStreamReader>

namespace {
QByteArray Sobre(const QByteArray& Cuerpo) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
         "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" +
         Cuerpo + "</s:Body></s:Envelope>";
}
}  // namespace

TServidorSOAPPrueba::TServidorSOAPPrueba()
    : servidor([this](const TPeticionHTTP&) {
        std::lock_guard<std::mutex> g(cerrojo);
        if (respuestas.isEmpty()) return TRespuestaHTTP{.Estado = 500, .Tipo = "text/plain", .Cuerpo = {}};
        return respuestas.takeFirst();
      }) {}

void TServidorSOAPPrueba::Responder(const TRespuestaHTTP& Respuesta) {
  std::lock_guard<std::mutex> g(cerrojo);
  respuestas.append(Respuesta);
}

void TServidorSOAPPrueba::ResponderResultado(const QString& Operacion, const QString& EspacioServicio,
                                             const QString& EspacioDatos, const QByteArray& Resultado) {
  const QByteArray op = Operacion.toUtf8();
  Responder(TRespuestaHTTP{
      .Estado = 200,
      .Tipo = "text/xml; charset=utf-8",
      .Cuerpo = Sobre("<" + op + "Response xmlns=\"" + EspacioServicio.toUtf8() + "\"><" + op + "Result" +
                      " xmlns:a=\"" + EspacioDatos.toUtf8() +
                      "\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">" + Resultado + "</" + op +
                      "Result></" + op + "Response>")});
}

void TServidorSOAPPrueba::ResponderFallo(const QString& Texto) {
  Responder(TRespuestaHTTP{.Estado = 500,
                           .Tipo = "text/xml; charset=utf-8",
                           .Cuerpo = Sobre("<s:Fault><faultcode>s:Client</faultcode><faultstring xml:lang=\"es-ES\">" +
                                           Texto.toHtmlEscaped().toUtf8() + "</faultstring></s:Fault>")});
}

QStringList ElementosXML(const QByteArray& Documento) {
  QStringList lineas;
  QXmlStreamReader x(Documento);
  QStringList camino;
  struct TAbierto {
    qsizetype Linea;
    QString Texto;
    bool ConHijos = false;
  };
  QList<TAbierto> abiertos;
  while (!x.atEnd()) {
    switch (x.readNext()) {
      case QXmlStreamReader::StartElement: {
        if (!abiertos.isEmpty()) abiertos.last().ConHijos = true;
        camino.append(x.name().toString());
        QString l = camino.join(QLatin1Char('/')) + QStringLiteral(" {") + x.namespaceUri().toString() +
                    QLatin1Char('}');
        if (x.attributes().value(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"),
                                 QStringLiteral("nil")) == QLatin1String("true"))
          l += QStringLiteral(" nil");
        lineas.append(l);
        abiertos.append(TAbierto{lineas.size() - 1, QString()});
        break;
      }
      case QXmlStreamReader::Characters:
        if (!abiertos.isEmpty()) abiertos.last().Texto += x.text();
        break;
      case QXmlStreamReader::EndElement: {
        const TAbierto a = abiertos.takeLast();
        if (!a.ConHijos && !a.Texto.isEmpty()) lineas[a.Linea] += QStringLiteral(" = ") + a.Texto;
        camino.removeLast();
        break;
      }
      default:
        break;
    }
  }
  return lineas;
}
