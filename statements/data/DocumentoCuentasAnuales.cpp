#include "statements/data/DocumentoCuentasAnuales.h"

#include <algorithm>
#include <cmath>

#include "accounting/Asientos.h"
#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "data/BorrarRegistros.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ClientDataSet.h"

namespace {

const QString kColumnas[3] = {QStringLiteral("AC"), QStringLiteral("AN"), QStringLiteral("NO")};

bool Digitos(const QString& Texto) {
  if (Texto.isEmpty()) return false;
  for (QChar c : Texto)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

int Columna(const QString& Codigo) {
  for (int i = 0; i < 3; ++i)
    if (Codigo == kColumnas[i]) return i;
  return -1;
}

// The families of one pass: prefix, the digits' width.
struct TForma {
  QString Prefijo;
  int Ancho = 0;
  bool Columnas = false;
  int Salto = 0;  // the offset of each column
};

TForma Forma(TFamiliaCasillas f) {
  switch (f) {
    case TFamiliaCasillas::Balance: return {QString(), 2, true, 1000};
    case TFamiliaCasillas::Linea: return {QStringLiteral("C"), 2, true, 1000};
    case TFamiliaCasillas::CincoDigitos: return {QStringLiteral("Cas"), 5, true, 100000};
    case TFamiliaCasillas::SeisDigitos: return {QStringLiteral("C"), 6, true, 100000};
    case TFamiliaCasillas::Rejilla6: return {QStringLiteral("Cas"), 6, false, 0};
    case TFamiliaCasillas::Rejilla4: return {QStringLiteral("Cas"), 4, false, 0};
    case TFamiliaCasillas::Notas3: return {QStringLiteral("Cas"), 3, false, 0};
    case TFamiliaCasillas::Notas5: return {QStringLiteral("Cas"), 5, false, 0};
  }
  return {};
}

TCadenaFiltro Documento(const QString& Periodo, int Doc) {
  return TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo), Igual(QStringLiteral("DOC"), Doc)};
}

bool EsCero(double v) { return std::llround(v * 100) == 0; }

}  // namespace

std::optional<TCasillaCampo> CasillaDeCampo(TFamiliaCasillas Familia, const QString& Nombre) {
  if (Familia == TFamiliaCasillas::Balance) {
    if (Nombre.size() != 6) return std::nullopt;
    const QString lado = Nombre.left(2), linea = Nombre.mid(2, 2);
    const int col = Columna(Nombre.mid(4, 2));
    if ((lado != QLatin1String("CA") && lado != QLatin1String("CP")) || !Digitos(linea) || col < 0)
      return std::nullopt;
    const int pasada = (lado == QLatin1String("CP") ? 3 : 0) + col;
    return TCasillaCampo{static_cast<int>(TextoAEntero(linea)) + 1000 * pasada, pasada, col == 2};
  }
  const TForma f = Forma(Familia);
  const qsizetype largo = f.Prefijo.size() + f.Ancho + (f.Columnas ? 2 : 0);
  if (Nombre.size() != largo || !Nombre.startsWith(f.Prefijo)) return std::nullopt;
  const QString numero = Nombre.mid(f.Prefijo.size(), f.Ancho);
  if (!Digitos(numero)) return std::nullopt;
  const int n = static_cast<int>(TextoAEntero(numero));
  if (!f.Columnas) return TCasillaCampo{n, 0, false};
  const int col = Columna(Nombre.right(2));
  if (col < 0) return std::nullopt;
  return TCasillaCampo{n + f.Salto * col, col, col == 2};
}

QString CampoDeCasilla(TFamiliaCasillas Familia, int Casilla) {
  if (Casilla < 0) return QString();
  if (Familia == TFamiliaCasillas::Balance) {
    // Up to 1000 the current-year assets; each further thousand the next
    // column, assets then equity and liabilities.
    const int pasada = Casilla <= 1000 ? 0 : std::min((Casilla - 1) / 1000, 5);
    const int linea = Casilla - 1000 * pasada;
    if (linea > 99) return QString();
    return (pasada < 3 ? QStringLiteral("CA") : QStringLiteral("CP")) + EnteroATexto(linea, 2) +
           kColumnas[pasada % 3];
  }
  const TForma f = Forma(Familia);
  if (!f.Columnas) {
    if (Casilla >= static_cast<int>(std::pow(10, f.Ancho))) return QString();
    return f.Prefijo + EnteroATexto(Casilla, f.Ancho);
  }
  const int col = Casilla <= f.Salto ? 0 : std::min((Casilla - 1) / f.Salto, 2);
  const int n = Casilla - f.Salto * col;
  if (n >= static_cast<int>(std::pow(10, f.Ancho))) return QString();
  return f.Prefijo + EnteroATexto(n, f.Ancho) + kColumnas[col];
}

bool CasillaNota(TFamiliaCasillas Familia, int Casilla) {
  const QString nombre = CampoDeCasilla(Familia, Casilla);
  const std::optional<TCasillaCampo> c = CasillaDeCampo(Familia, nombre);
  return c && c->Nota;
}

int PasadasFamilia(TFamiliaCasillas Familia) {
  if (Familia == TFamiliaCasillas::Balance) return 6;
  return Forma(Familia).Columnas ? 3 : 1;
}

QList<TFilaDocumento> FilasDocumento(TFamiliaCasillas Familia, TReglaDocumento Regla,
                                     const QList<TCampoDocumento>& Campos) {
  QList<TFilaDocumento> r;
  const int pasadas = PasadasFamilia(Familia);
  for (int pasada = 0; pasada < pasadas; ++pasada) {
    bool primero = pasada == 0;
    for (const TCampoDocumento& campo : Campos) {
      const std::optional<TCasillaCampo> c = CasillaDeCampo(Familia, campo.Nombre);
      if (!c || c->Pasada != pasada) continue;
      bool guardar = Regla != TReglaDocumento::NoNulas || primero;
      if (!guardar) guardar = c->Nota ? !campo.Texto.isEmpty() : !EsCero(campo.Importe);
      primero = false;
      if (!guardar) continue;
      TFilaDocumento fila;
      fila.Casilla = c->Casilla;
      fila.Nota = c->Nota;
      if (c->Nota)
        fila.Texto = campo.Texto;
      else
        fila.Importe = campo.Importe;
      r << fila;
    }
  }
  return r;
}

QList<TCampoDocumento> CamposDocumento(TFamiliaCasillas Familia, const QList<TFilaDocumento>& Filas) {
  QList<TCampoDocumento> r;
  for (const TFilaDocumento& f : Filas) {
    TCampoDocumento c;
    c.Nombre = CampoDeCasilla(Familia, f.Casilla);
    if (c.Nombre.isEmpty()) continue;
    c.Importe = f.Importe;
    c.Texto = f.Texto;
    r << c;
  }
  return r;
}

QMap<QString, double> ImportesDocumentoAnterior(TFamiliaCasillas Familia, const QList<TFilaDocumento>& Filas) {
  QMap<QString, double> r;
  for (const TFilaDocumento& f : Filas) {
    const std::optional<TCasillaCampo> c = CasillaDeCampo(Familia, CampoDeCasilla(Familia, f.Casilla));
    // Only the current-year boxes (the first pass of each side).
    if (!c || c->Casilla != f.Casilla || (c->Pasada != 0 && c->Pasada != 3) || c->Nota) continue;
    if (Familia != TFamiliaCasillas::Balance && c->Pasada != 0) continue;
    QString nombre = CampoDeCasilla(Familia, f.Casilla);
    nombre.chop(2);
    r.insert(nombre + QStringLiteral("AN"), f.Importe);
  }
  return r;
}

QList<TCampoDocumento> NotasDocumentoAnterior(TFamiliaCasillas Familia, const QList<TFilaDocumento>& Filas) {
  QList<TCampoDocumento> r;
  for (const TFilaDocumento& f : Filas) {
    const QString nombre = CampoDeCasilla(Familia, f.Casilla);
    const std::optional<TCasillaCampo> c = CasillaDeCampo(Familia, nombre);
    if (!c || c->Casilla != f.Casilla || !c->Nota) continue;
    TCampoDocumento n;
    n.Nombre = nombre;
    n.Texto = f.Texto;
    r << n;
  }
  return r;
}

QList<TCampoDocumento> TraspasarNotasAnterior(TFamiliaCasillas Familia, const QList<TFilaDocumento>& Filas) {
  QList<TCampoDocumento> r;
  bool preguntado = false;
  for (const TCampoDocumento& n : NotasDocumentoAnterior(Familia, Filas)) {
    if (!preguntado) {
      if (n.Texto.isEmpty()) continue;
      preguntado = true;
      if (!Confirmar(QStringLiteral("Existen notas de memoria en el ejercicio anterior"),
                     QStringLiteral("Confirme si desea traspasarlas a este ejercicio"), true))
        return {};
    }
    r << n;
  }
  return r;
}

bool TDocumentoCuentasAnuales::Existe(const QString& Periodo, int Doc) {
  const TConsultaAbierta c(
      AbrirConsulta(410, QStringLiteral("EJE,DOC,CAS"), QStringLiteral("CAS"), 0, Documento(Periodo, Doc)));
  if (!c) return false;
  c->First();
  return !c->Eof();
}

void TDocumentoCuentasAnuales::Borrar(const QString& Periodo, int Doc) { BorrarRegistros(410, Documento(Periodo, Doc)); }

bool TDocumentoCuentasAnuales::Grabar(const QString& Periodo, int Doc, const QList<TFilaDocumento>& Filas,
                                       QString& TextoError) {
  TextoError.clear();
  try {
    TransaccionAsiento transaccion(TFicheroTransaccion{410});
    Borrar(Periodo, Doc);
    const QStringList base = {Periodo, QString::number(Doc)};
    for (const TFilaDocumento& f : Filas) {
      TValoresAsiento v;
      if (f.Nota)
        v.Texto("TEX", f.Texto);
      else
        v.Valor(QStringLiteral("IMP"), QVariant(f.Importe));
      v.GrabarConClave(410, base + QStringList{QString::number(f.Casilla)}, true);
    }
    transaccion.Confirmar();
  } catch (const ErrorPrograma& e) {
    TextoError = e.Mensaje();
    return false;
  }
  return true;
}

QList<TFilaDocumento> TDocumentoCuentasAnuales::Leer(const QString& Periodo, int Doc, TFamiliaCasillas Familia) {
  QList<TFilaDocumento> r;
  const TConsultaAbierta c(
      AbrirConsulta(410, QStringLiteral("EJE,DOC,CAS"), QStringLiteral("CAS,IMP,TEX"), 0, Documento(Periodo, Doc)));
  if (!c) return r;
  for (c->First(); !c->Eof(); c->Next()) {
    TFilaDocumento f;
    f.Casilla = static_cast<int>(c->FieldByName(QStringLiteral("CAS"))->AsInteger());
    f.Nota = CasillaNota(Familia, f.Casilla);
    if (f.Nota)
      f.Texto = c->FieldByName(QStringLiteral("TEX"))->AsString();
    else
      f.Importe = c->FieldByName(QStringLiteral("IMP"))->AsFloat();
    r << f;
  }
  return r;
}

void TDocumentoCuentasAnuales::BorrarDocumentos(const QString& Periodo, const QList<int>& Documentos) {
  if (Documentos.isEmpty()) return;
  QList<TCondicion> o;
  for (int d : Documentos) o << Igual(QStringLiteral("DOC"), d);
  BorrarRegistros(410, TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo), TCondicion::O(o)});
}
