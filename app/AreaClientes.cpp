#include "app/AreaClientes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QUrl>

#include "app/Aplicacion.h"
#include "app/ChequeoActualizacion.h"
#include "app/ValoresConfigurados.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "common/ProteccionDatos.h"
#include "common/ServiciosEscritorio.h"
#include "data/ClaveEmpresa.h"
#include "data/Configuracion.h"

namespace {

const QString kSimbolos = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
const QString kPrefijoPagina = QStringLiteral("areaclientes-");

// A character as two symbols: its code in base 36 (codes above 1295 keep
// their last two base-36 digits).
QString DosSimbolos(QChar c) {
  const int u = c.unicode() % (36 * 36);
  return QString(kSimbolos.at(u / 36)) + kSimbolos.at(u % 36);
}

// Pages left by earlier openings (the browser has long read them).
void BorrarPaginasAnteriores() {
  QDir temporal(QDir::tempPath());
  for (const QString& f : temporal.entryList({kPrefijoPagina + QStringLiteral("*.html")}, QDir::Files))
    temporal.remove(f);
}

}  // namespace

QString GenerarParametroAreaClientes(const QString& Codigo, const QString& Password) {
  if (Codigo.isEmpty() || Password.isEmpty()) return QStringLiteral("par=");
  QString texto(Codigo.at(0));
  for (int i = 1; i < Codigo.size(); ++i) texto += DosSimbolos(Codigo.at(i));
  for (QChar c : Password) texto += DosSimbolos(c);
  return QStringLiteral("par=") + CodificarClave(texto);
}

QString DireccionAreaClientes(const TAplicacion& a) {
  const TValoresConfigurados v = LeerValoresConfigurados(a.DiscoPrograma, a.RutaRaiz);
  QString sitio = (a.Velt ? v.UrlAreaClientesVelt : v.UrlAreaClientes).trimmed();
  while (sitio.endsWith(QLatin1Char('/'))) sitio.chop(1);
  if (sitio.isEmpty()) return QString();
  if (!sitio.contains(QStringLiteral("://"))) sitio.prepend(QStringLiteral("https://"));
  return sitio + (a.Velt ? QStringLiteral("/Areaclientes/AreaClientesVelt.aspx?")
                         : QStringLiteral("/Areaclientes/Default.aspx?"));
}

QString PaginaEnvioAreaClientes(const QString& Direccion, const QString& Parametro) {
  QString destino = Direccion;
  if (destino.endsWith(QLatin1Char('?'))) destino.chop(1);
  const int igual = Parametro.indexOf(QLatin1Char('='));
  const QString nombre = Parametro.left(igual);
  const QString valor = Parametro.mid(igual + 1);
  return QStringLiteral(
             "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Área de Clientes</title></head>\n"
             "<body onload=\"document.forms[0].submit()\">\n"
             "<form method=\"post\" action=\"%1\">\n"
             "<input type=\"hidden\" name=\"%2\" value=\"%3\">\n"
             "<noscript><button type=\"submit\">Área de Clientes</button></noscript>\n"
             "</form>\n</body></html>\n")
      .arg(destino.toHtmlEscaped(), nombre.toHtmlEscaped(), valor.toHtmlEscaped());
}

bool AbrirAreaClientes(TAplicacion& a) {
  if (!Confirmar(QStringLiteral("Confirme que desea cerrar el programa"),
                 QStringLiteral("para acceder al Área de Clientes"), false))
    return false;
  const QString direccion = DireccionAreaClientes(a);
  if (direccion.isEmpty()) {
    MensajeAviso(QStringLiteral("Opción no disponible"));
    return false;
  }
  if (ValidarUsuarioAreaClientes(a.EmpPrograma)) return false;
  const QString usuario = a.UsuarioVelt;
  const QString password = PasswordAreaClientes(a);
  if (usuario.isEmpty() || password.isEmpty()) return false;
  BorrarPaginasAnteriores();
  // Only the user can read the page (the temporary file's own rights).
  QTemporaryFile pagina(QDir(QDir::tempPath()).filePath(kPrefijoPagina + QStringLiteral("XXXXXX.html")));
  pagina.setAutoRemove(false);
  if (!pagina.open() ||
      pagina.write(PaginaEnvioAreaClientes(direccion, GenerarParametroAreaClientes(usuario, password)).toUtf8()) < 0 ||
      !pagina.flush()) {
    pagina.remove();
    MensajeAviso(QStringLiteral("No se puede acceder al Área de Clientes"), pagina.errorString());
    return false;
  }
  pagina.close();
  if (!AbrirDireccionEscritorio(QUrl::fromLocalFile(pagina.fileName()).toString())) {
    QFile::remove(pagina.fileName());
    return false;
  }
  a.ClickenVentanas(1004);
  return true;
}
