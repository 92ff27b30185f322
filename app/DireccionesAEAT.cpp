#include "app/DireccionesAEAT.h"

#include <QHash>
#include <QUrl>

#include "app/Aplicacion.h"
#include "app/ValoresConfigurados.h"
#include "platform/net/DireccionRed.h"

namespace {

// A host setting as the start of an address ("https://host"), or empty.
QString Host(const QString& Valor) {
  const QUrl u = DireccionConfigurada(Valor.trimmed());
  if (u.isEmpty()) return {};
  QString t = u.toString(QUrl::FullyEncoded);
  while (t.endsWith(QLatin1Char('/'))) t.chop(1);
  return t;
}

// The procedure pages of the electronic office, by model.
const QHash<int, QString>& Procedimientos() {
  static const QHash<int, QString> p = {
      {115, QStringLiteral("GH02")}, {123, QStringLiteral("GH04")}, {130, QStringLiteral("G601")},
      {131, QStringLiteral("G602")}, {202, QStringLiteral("GE00")}, {216, QStringLiteral("GF05")},
      {308, QStringLiteral("G403")}, {309, QStringLiteral("G404")}, {310, QStringLiteral("G405")},
      {311, QStringLiteral("G406")}, {370, QStringLiteral("G410")}, {371, QStringLiteral("G411")}};
  return p;
}

bool Informativa(int Modelo) {
  return Modelo == 180 || Modelo == 184 || Modelo == 190 || Modelo == 193 || Modelo == 296;
}

}  // namespace

QString ObtenerUrlAEAT(int Ejercicio, int Modelo, const QString& Fichero, bool Borrador) {
  TAplicacion* a = ObtenerAplicacion();
  const TValoresConfigurados v = a ? LeerValoresConfigurados(a->DiscoPrograma, a->RutaRaiz) : TValoresConfigurados();
  const QString fic = QString::fromLatin1(QUrl::toPercentEncoding(Fichero));
  const QString m = QString::number(Modelo);
  const QString y = QString::number(Ejercicio);
  auto con = [&](const QString& host, const QString& resto) {
    const QString h = Host(host);
    return h.isEmpty() ? QString() : h + resto;
  };
  if (Modelo == 111)
    return con(v.HostAEATServicios, QStringLiteral("/es13/h/servurls.html?WEB=INTERNET&PRG=111&EJE=0000") +
                                        (Borrador ? QStringLiteral("&URL=BOR&EXT=?FIC=")
                                                  : QStringLiteral("&URL=PIR&EXT=?FIC=")) +
                                        fic);
  if (Modelo == 303)
    return con(v.HostAEATServicios,
               (Borrador ? QStringLiteral("/es13/h/ie13030b.html?fic=") : QStringLiteral("/es13/h/ie13030a.html?fic=")) +
                   fic);
  if (Modelo == 30314) return con(v.HostAEATSede, QStringLiteral("/AEAT.sede/tramitacion/G414.shtml"));
  if (Procedimientos().contains(Modelo))
    return con(v.HostAEATSede,
               QStringLiteral("/AEAT.sede/tramitacion/") + Procedimientos().value(Modelo) + QStringLiteral(".shtml"));
  if (Modelo == 347) return con(v.HostAEATSede, QStringLiteral("/AEAT.sede/procedimientoini/GI27.shtml"));
  const QString consulta = QStringLiteral("?WEB=INTERNET&PRG=") + m + QStringLiteral("&EJE=") + y;
  if (Modelo == 200 && Ejercicio == 2009)
    return con(v.HostAEATServicios, QStringLiteral("/es13/h/servurls.html") + consulta +
                                        QStringLiteral("&URL=VPI&IDI=E&EXT=?fic=") + fic);
  if (Modelo == 200 && Ejercicio == 2010)
    return con(v.HostAEAT2010, QStringLiteral("/es13/h/servurlp.html") + consulta +
                                   QStringLiteral("&URL=VPI&IDI=E&EXT=?fic=") + fic);
  if (Modelo == 200 && Ejercicio == 2011)
    return con(v.HostAEATServicios, QStringLiteral("/es13/h/servurlp.html") + consulta +
                                        QStringLiteral("&URL=VPI&IDI=E&EXT=?fic=") + fic);
  if (Informativa(Modelo) && Ejercicio == 2010)
    return con(v.HostAEAT2010,
               QStringLiteral("/es13/h/servurls.html") + consulta + QStringLiteral("&URL=INM&EXT=?FIC=") + fic);
  if (Informativa(Modelo) && Ejercicio == 2011)
    return con(v.HostAEATServicios,
               QStringLiteral("/es13/h/servurli.html") + consulta + QStringLiteral("&URL=INM&EXT=?FIC=") + fic);
  if (Informativa(Modelo) && Ejercicio >= 2012 && Ejercicio <= 2020)
    return con(v.HostAEATServicios,
               QStringLiteral("/es13/h/servurli.html") + consulta +
                   (Borrador ? QStringLiteral("&URL=IMP&EXT=?FIC=") : QStringLiteral("&URL=PIR&EXT=?FIC=")) + fic);
  if (Modelo == 390 && Ejercicio >= 2012 && Ejercicio <= 2020)
    return con(Borrador ? v.HostAEATServicios : v.HostAEAT390,
               QStringLiteral("/es13/h/servurlp.html") + consulta +
                   (Borrador ? QStringLiteral("&VER=1.00&URL=IMP&IDI=E&EXT=?FIC=")
                             : QStringLiteral("&VER=1.00&URL=PIR&IDI=E&EXT=?FIC=")) +
                   fic);
  return Host(v.HostAEATInicio);
}

QString ObtenerUrlPresentacionAEAT(int Ejercicio, int Modelo, const QString& Fichero) {
  return ObtenerUrlAEAT(Ejercicio, Modelo, Fichero, false);
}
