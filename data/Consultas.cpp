#include "data/Consultas.h"

#include <QAtomicInt>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/FuncionesComunes.h"
#include "data/AccesoRegistros.h"
#include "data/ConsultasTemporales.h"
#include "data/LeerCampos.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/ConsultaSQL.h"
#include "platform/db/DialectoBD.h"
#include "platform/db/TablaSQL.h"

namespace {
constexpr int kMaximoItems = 200;
constexpr int kMaximoEnlaces = 20;
constexpr int kMaximoPartes = 7;
constexpr int kMaximoClaves = 7;
const QString kComo = QStringLiteral(" AS ");

[[noreturn]] void Rechazar(const QString& motivo) { throw ErrorBaseDatos(motivo); }

// Items of a ","-list, as written; an empty text has none and a trailing
// separator adds none.
QStringList Items(const QString& lista) {
  QStringList r = lista.split(QLatin1Char(','), Qt::KeepEmptyParts);
  if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
  return r;
}

// A select or order item the code wrote: "*", a column, or an expression
// over columns (no quotes, no statement separators, no comments) with an
// optional alias.
bool ItemSeguro(const QString& item) {
  static const QRegularExpression expresion(QStringLiteral("^[A-Za-z0-9_(),.*+/ -]+$"));
  if (item == QLatin1String("*") || EsIdentificadorSQL(item)) return true;
  const int as = item.indexOf(kComo);
  if (as >= 0 && !EsIdentificadorSQL(item.mid(as + kComo.size()))) return false;
  const QString parte = as >= 0 ? item.left(as) : item;
  return expresion.match(parte).hasMatch() && !parte.contains(QLatin1String("--")) &&
         !parte.contains(QLatin1String("/*"));
}

void ComprobarItem(const QString& item) {
  if (!ItemSeguro(item)) Rechazar(QStringLiteral("Campo de consulta no válido: ") + item);
}

// The joined-field tokens of a constant condition: each starts after the
// last blank or "(" before an "_" and ends before the next blank, "=", "<"
// or ">".
struct TToken {
  int Inicio;
  int Fin;
};
QList<TToken> TokensEnlazados(const QString& texto) {
  QList<TToken> r;
  int desde = 0;
  while (true) {
    const int u = texto.indexOf(QLatin1Char('_'), desde);
    if (u < 0) break;
    int inicio = desde;
    for (int i = u - 1; i >= desde; --i)
      if (texto.at(i) == QLatin1Char(' ') || texto.at(i) == QLatin1Char('(')) {
        inicio = i + 1;
        break;
      }
    int fin = texto.size();
    for (int i = u + 1; i < texto.size(); ++i) {
      const QChar c = texto.at(i);
      if (c == QLatin1Char(' ') || c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>')) {
        fin = i;
        break;
      }
    }
    r.append({inicio, fin});
    desde = fin;
  }
  return r;
}

QString Citar(const QString& nombre, const QString& sep) { return sep + nombre + sep; }

// One LEFT JOIN: a file joined on one list of local key parts. Nombre
// qualifies its columns: the table itself for the table's first join, an
// alias of its own for a later join of that table on other keys.
struct TEnlace {
  int Fichero;
  QStringList Partes;
  QString Tabla;   // as written in SQL
  QString Nombre;  // as written in SQL
};

class TConstructor {
 public:
  explicit TConstructor(const TPeticionConsulta& p) : pet(p) {}

  TSentenciaConsulta Construir() {
    const QString& T = pet.Tabla;
    if (!EsIdentificadorSQL(T) || T.size() <= 3) Rechazar(QStringLiteral("Nombre de tabla no válido: ") + T);
    prefijo = T.left(T.size() - 3);
    sep = (pet.Forma == fcParadox || pet.Forma == fcIB) ? pet.Sep : QString();
    if (!sep.isEmpty() && sep != QLatin1String("\"")) Rechazar(QStringLiteral("Separador de tablas no válido"));
    principal = Citar(T, sep);

    // Select items, each once.
    QStringList items;
    bool estrella = false;
    auto anadir = [&](const QString& item) {
      if (!items.contains(item)) items.append(item);
    };
    for (const QString& i : Items(pet.Campos)) {
      ComprobarItem(i);
      if (i == QLatin1String("*")) estrella = true;
      anadir(i);
    }
    const QStringList orden = Items(pet.Orden);
    for (const QString& i : orden) {
      ComprobarItem(i);
      if (!i.contains(QLatin1Char('_')) && estrella) continue;
      anadir(i);
    }
    for (const TCondicion& c : pet.Filtro.Condiciones()) {
      for (const QString& col : c.ColumnasComparadas())
        if (col.contains(QLatin1Char('_'))) anadir(col);
      for (const QString& texto : c.Textos())
        for (const TToken& t : TokensEnlazados(texto)) anadir(texto.mid(t.Inicio, t.Fin - t.Inicio));
    }
    if (pet.Forma != fcSqlIte && items.size() > kMaximoItems)
      Rechazar(QStringLiteral("Demasiados campos en la consulta"));

    bool hayEnlazados = false;
    for (const QString& i : items)
      if (EsEnlazado(i)) hayEnlazados = true;
    q = hayEnlazados ? principal + QLatin1Char('.') : QString();

    QStringList select;
    for (const QString& i : items) {
      if (!EsEnlazado(i)) {
        select << q + i;
        continue;
      }
      const int as = i.indexOf(kComo);
      const QString campo = as >= 0 ? i.left(as) : i;
      const QString alias = as >= 0 ? i.mid(as + kComo.size()) : i;
      if (!EsIdentificadorSQL(alias)) Rechazar(QStringLiteral("Campo de consulta no válido: ") + i);
      select << Enlazado(campo) + kComo + alias;
    }

    QStringList lineas;
    const QString tope =
        pet.Limite > 0 && pet.Forma == fcSQL ? QStringLiteral("TOP %1 ").arg(pet.Limite) : QString();
    lineas << QStringLiteral("SELECT ") + ((pet.Opciones & 2) ? QStringLiteral("DISTINCT ") : QString()) + tope +
                  select.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + principal;
    lineas << uniones;

    QVariantList valoresFiltro;
    if (!pet.Filtro.Vacia()) {
      TEscritorCondicion escritor;
      escritor.Columna = [this](const QString& col) {
        return col.contains(QLatin1Char('_')) ? Enlazado(col) : q + col;
      };
      escritor.Texto = [this](const QString& texto) { return ReescribirTexto(texto); };
      QStringList conds;
      for (const TCondicion& c : pet.Filtro.Condiciones()) {
        // A constant condition with no joined field is qualified as a whole.
        if (c.Clase() == TCondicion::ccTexto && !c.Texto().contains(QLatin1Char('_'))) {
          conds << (q.isEmpty() ? c.Texto() : PrefijarCamposFiltro(c.Texto(), q));
          valoresFiltro.append(c.ValoresTexto());
        } else
          conds << c.Sql(escritor, valoresFiltro);
      }
      lineas << QStringLiteral("WHERE ") + conds.join(QStringLiteral(" AND "));
    }

    if (!orden.isEmpty()) {
      QStringList partes;
      const QString desc = (pet.Opciones & 1) ? QStringLiteral(" DESC") : QString();
      for (const QString& i : orden) {
        const int as = i.indexOf(kComo);
        if (EsEnlazado(i))
          partes << Enlazado(as >= 0 ? i.left(as) : i) + desc;
        else if (as >= 0)
          partes << q + i.mid(as + kComo.size()) + desc;
        else
          partes << q + i + desc;
      }
      lineas << QStringLiteral("ORDER BY ") + partes.join(QLatin1Char(','));
    }
    if (pet.Limite > 0 && pet.Forma == fcIB) lineas << QStringLiteral("ROWS %1").arg(pet.Limite);
    if (pet.Limite > 0 && (pet.Forma == fcParadox || pet.Forma == fcSqlIte))
      lineas << QStringLiteral("LIMIT %1").arg(pet.Limite);

    TSentenciaConsulta s;
    s.SQL = lineas.join(QLatin1Char('\n'));
    s.Valores = valoresUniones + valoresFiltro;
    return s;
  }

 private:
  static bool EsEnlazado(const QString& item) {
    const int as = item.indexOf(kComo);
    return (as >= 0 ? item.left(as) : item).contains(QLatin1Char('_'));
  }

  // J.column of a joined field. Its join is built the first time its file
  // is met with those local key parts; a field on the same file and the
  // same parts reuses it, one on other parts gets a join of its own, so
  // that each field reads the row its own keys name. A field without key
  // parts reads through the file's first join.
  QString Enlazado(const QString& texto) {
    TCampoEnlazado c;
    if (!LeerCampoEnlazado(texto, c)) Rechazar(QStringLiteral("Campo enlazado no válido: ") + texto);
    const int reducido = c.Fichero > 1000 ? c.Fichero % 1000 : c.Fichero;
    const QString tabla = prefijo + EnteroATexto(reducido, 3);
    const QString j = Citar(tabla, sep);
    for (const TEnlace& e : std::as_const(enlaces))
      if (e.Fichero == c.Fichero && (c.Partes.isEmpty() || e.Partes == c.Partes))
        return e.Nombre + QLatin1Char('.') + c.Columna;
    if (enlaces.size() >= kMaximoEnlaces) Rechazar(QStringLiteral("Demasiados ficheros enlazados en la consulta"));
    int usos = 0;
    for (const TEnlace& e : std::as_const(enlaces))
      if (e.Tabla == j && !e.Partes.isEmpty()) ++usos;
    // The alias holds "_", which no table name does.
    const QString nombre = usos == 0 ? j : Citar(tabla + QLatin1Char('_') + QString::number(usos + 1), sep);
    enlaces.append({c.Fichero, c.Partes, j, nombre});
    if (c.Partes.isEmpty()) return j + QLatin1Char('.') + c.Columna;
    const QStringList claves = pet.ClavesFichero ? pet.ClavesFichero(c.Fichero) : QStringList();
    if (claves.size() > kMaximoClaves) Rechazar(QStringLiteral("Demasiadas claves en el fichero enlazado"));
    QStringList on;
    for (int k = 0; k < c.Partes.size(); ++k) {
      const QString clave = claves.value(k);
      if (!EsIdentificadorSQL(clave)) Rechazar(QStringLiteral("Campo enlazado sin clave: ") + texto);
      const QString parte = c.Partes.at(k);
      QString valor;
      if (parte.startsWith(QLatin1Char('0'))) {
        valor = QStringLiteral("?");
        valoresUniones.append(parte.mid(1));
      } else if (parte.startsWith(QLatin1Char('1'))) {
        valor = QStringLiteral("''");
      } else {
        valor = principal + QLatin1Char('.') + parte;
      }
      on << nombre + QLatin1Char('.') + clave + QLatin1Char('=') + valor;
    }
    uniones << QStringLiteral("LEFT JOIN ") + j + (nombre == j ? QString() : QLatin1Char(' ') + nombre) +
                   QStringLiteral(" ON ") + on.join(QStringLiteral(" AND "));
    return nombre + QLatin1Char('.') + c.Columna;
  }

  // A constant condition with joined fields: every token becomes J.column;
  // the main file's columns stay as written.
  QString ReescribirTexto(const QString& texto) {
    if (!texto.contains(QLatin1Char('_'))) return q.isEmpty() ? texto : PrefijarCamposFiltro(texto, q);
    QString r;
    int desde = 0;
    for (const TToken& t : TokensEnlazados(texto)) {
      r += texto.mid(desde, t.Inicio - desde);
      r += Enlazado(texto.mid(t.Inicio, t.Fin - t.Inicio));
      desde = t.Fin;
    }
    return r + texto.mid(desde);
  }

  const TPeticionConsulta& pet;
  QString prefijo;
  QString sep;
  QString principal;
  QString q;
  QList<TEnlace> enlaces;
  QStringList uniones;
  QVariantList valoresUniones;
};

TAplicacion& App() {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) Rechazar(QStringLiteral("No hay aplicación"));
  return *a;
}

// The key list of a file's slot, opening it when needed.
QStringList ClavesDeFichero(int fichero) {
  TAplicacion& a = App();
  int slot = 0;
  if (a.AbrirFicheroAplicacion(fichero, slot) || slot == 0) return {};
  return a.Claves[slot].split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// Runs the statement and keeps its rows; the query is the caller's once it
// has run, and freed here when it fails.
TClientDataSet* Ejecutar(TConsultaSQL* consulta, TConexionBD* conexion, const TSentenciaConsulta& s) {
  std::unique_ptr<TConsultaSQL> propia(consulta);
  consulta->SQL = s.SQL;
  consulta->Params = s.Valores;
  consulta->Conexion = conexion;
  try {
    consulta->Open();
    consulta->First();
  } catch (const EDatabaseError& e) {
    throw ErrorBaseDatos(e.Mensaje);
  }
  return propia.release();
}

TPeticionConsulta Peticion(TFormaConsulta forma, const QString& tabla, const QString& orden,
                           const QString& campos, int opciones, const TCadenaFiltro& filtro) {
  TPeticionConsulta p;
  p.Forma = forma;
  p.Tabla = tabla;
  p.Sep = App().SepFicheros;
  p.Orden = orden;
  p.Campos = campos;
  p.Opciones = opciones;
  p.Filtro = filtro;
  p.ClavesFichero = ClavesDeFichero;
  return p;
}

int Slot(int fichero) {
  int slot = 0;
  if (App().AbrirFicheroAplicacion(fichero, slot)) return 0;
  return slot;
}

// The rows of a dataset, from its first one, with the position kept.
QList<QVariantList> FilasDe(TDataSet* origen) {
  QList<QVariantList> filas;
  const TPosicion pos = GuardarPosicion(origen);
  const int n = origen->FieldDefs().size();
  for (origen->First(); !origen->Eof(); origen->Next()) {
    QVariantList fila;
    for (int i = 0; i < n; ++i) fila.append(origen->ValorCampo(i));
    filas.append(fila);
    if (origen->IsEmpty()) break;
  }
  RecuperarPosicion(origen, pos);
  return filas;
}

TClientDataSet* NuevaCopia(TDataSet* origen, QList<QVariantList> filas) {
  auto* copia = new TClientDataSet(ObtenerAplicacion());
  for (const TFieldDef& d : origen->FieldDefs()) copia->AddFieldDef(d.Name, d.DataType, d.Size);
  copia->CreateDataSet();
  // No index yet: the rows go in as they come, as posting them one by one.
  copia->CargarCopia(std::move(filas));
  copia->First();
  return copia;
}

QAtomicInt contadorMemoria;

// A comparison of a column with a value that the in-memory filter answers
// without the engine, as the engine would: a number column against a
// number, or a text column (trailing blanks ignored) equal or not to a text.
struct TComparacionDirecta {
  int Columna = 0;
  TOperador Operador = opIgual;
  bool Numerica = false;
  bool ColumnaReal = false;  // a REAL column keeps an integer as a double
  bool Entera = false;  // the value is an integer (Entero), else a real (Real)
  qlonglong Entero = 0;
  double Real = 0;
  QString Texto;  // without its trailing blanks

  static bool Resultado(int Orden, TOperador Operador) {
    switch (Operador) {
      case opIgual: return Orden == 0;
      case opDistinto: return Orden != 0;
      case opMenor: return Orden < 0;
      case opMenorIgual: return Orden <= 0;
      case opMayor: return Orden > 0;
      case opMayorIgual: return Orden >= 0;
      default: return false;
    }
  }
  // 1 met, 0 not met (a NULL meets nothing), -1 for the engine to say.
  int Evaluar(const QVariantList& Fila) const {
    if (Columna >= Fila.size()) return 0;
    const QVariant& v = Fila.at(Columna);
    const int tipo = v.typeId();
    if (tipo == QMetaType::UnknownType || v.isNull()) return 0;
    // Doubles hold every integer up to 2^53 exactly.
    constexpr qlonglong kExacto = qlonglong(1) << 53;
    if (Numerica) {
      if (tipo == QMetaType::LongLong || tipo == QMetaType::Int) {
        const qlonglong x = v.toLongLong();
        if (ColumnaReal && (x > kExacto || x < -kExacto)) return -1;
        if (Entera) return Resultado(x < Entero ? -1 : (x > Entero ? 1 : 0), Operador) ? 1 : 0;
        if (x > kExacto || x < -kExacto) return -1;
        const double d = static_cast<double>(x);
        return Resultado(d < Real ? -1 : (d > Real ? 1 : 0), Operador) ? 1 : 0;
      }
      if (tipo == QMetaType::Double) {
        const double d = *static_cast<const double*>(v.constData());
        if (std::isnan(d)) return 0;  // kept as NULL
        if (Entera && (Entero > kExacto || Entero < -kExacto)) return -1;
        const double y = Entera ? static_cast<double>(Entero) : Real;
        return Resultado(d < y ? -1 : (d > y ? 1 : 0), Operador) ? 1 : 0;
      }
      return -1;
    }
    if (tipo != QMetaType::QString) return -1;
    const QString* t = static_cast<const QString*>(v.constData());
    if (t->isNull()) return 0;
    qsizetype m = t->size();
    while (m > 0 && t->at(m - 1) == QLatin1Char(' ')) --m;
    const bool igual = QStringView(*t).first(m) == QStringView(Texto);
    return (Operador == opIgual) == igual ? 1 : 0;
  }
};

// The filter as such comparisons, when every condition is one over a
// column of the row (the row's own number and text columns).
bool ComparacionesDirectas(const QList<TFieldDef>& defs, const TCadenaFiltro& filtro,
                           QList<TComparacionDirecta>& comparaciones) {
  comparaciones.clear();
  for (const TCondicion& c : filtro.Condiciones()) {
    if (c.Clase() != TCondicion::ccComparacion) return false;
    TComparacionDirecta x;
    x.Operador = c.Operador();
    int columna = -1;
    for (int i = 0; i < defs.size(); ++i)
      if (defs.at(i).Name.compare(c.Columna(), Qt::CaseInsensitive) == 0) {
        if (columna >= 0) return false;
        columna = i;
      }
    if (columna < 0) return false;
    x.Columna = columna;
    const QVariant valor = c.Valor();
    const TFieldType tipo = defs.at(columna).DataType;
    switch (x.Operador) {
      case opIgual:
      case opDistinto:
      case opMenor:
      case opMenorIgual:
      case opMayor:
      case opMayorIgual: break;
      default: return false;
    }
    if (tipo == ftInteger || tipo == ftFloat) {
      x.Numerica = true;
      x.ColumnaReal = tipo == ftFloat;
      if (valor.isNull()) return false;
      switch (valor.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
          x.Entera = true;
          x.Entero = valor.toLongLong();
          break;
        case QMetaType::Double:
          x.Real = valor.toDouble();
          if (std::isnan(x.Real)) return false;
          break;
        default: return false;
      }
    } else if (tipo == ftString || tipo == ftMemo) {
      if (x.Operador != opIgual && x.Operador != opDistinto) return false;
      if (valor.typeId() != QMetaType::QString || valor.toString().isNull()) return false;
      QString t = valor.toString();
      qsizetype m = t.size();
      while (m > 0 && t.at(m - 1) == QLatin1Char(' ')) --m;
      x.Texto = t.left(m);
    } else {
      return false;
    }
    comparaciones << x;
  }
  return !comparaciones.isEmpty();
}

// Evaluates the conditions on one row at a time: SQLite over a one-row
// table in memory holding the row's values, so the conditions are read in
// the SQL form the callers write.
class TEvaluadorFiltro {
 public:
  TEvaluadorFiltro(const QList<TFieldDef>& defs, const TCadenaFiltro& filtro)
      : nombre(QStringLiteral("filtro_memoria_%1").arg(contadorMemoria.fetchAndAddRelaxed(1))) {
    QSqlDatabase bd = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    bd.setDatabaseName(QStringLiteral(":memory:"));
    if (!bd.open()) Fallar(bd.lastError().text());
    QSqlQuery q(bd);
    q.exec(QStringLiteral("PRAGMA case_sensitive_like=ON"));
    QStringList columnas, marcas, nulos;
    for (const TFieldDef& d : defs) {
      if (!EsIdentificadorSQL(d.Name)) Fallar(QStringLiteral("Nombre de campo no válido: ") + d.Name);
      columnas << d.Name + QLatin1Char(' ') + DeclaracionColumna(mbLocal, d.DataType, d.Size > 0 ? d.Size : 255);
      marcas << d.Name + QStringLiteral("=?");
      nulos << QStringLiteral("NULL");
    }
    n = static_cast<int>(defs.size());
    if (!q.exec(QStringLiteral("CREATE TABLE T (") + columnas.join(QLatin1Char(',')) + QLatin1Char(')')) ||
        !q.exec(QStringLiteral("INSERT INTO T VALUES (") + nulos.join(QLatin1Char(',')) + QLatin1Char(')')))
      Fallar(q.lastError().text());
    actualizar = std::make_unique<QSqlQuery>(bd);
    if (!actualizar->prepare(QStringLiteral("UPDATE T SET ") + marcas.join(QLatin1Char(','))))
      Fallar(actualizar->lastError().text());
    seleccionar = std::make_unique<QSqlQuery>(bd);
    directas = ComparacionesDirectas(defs, filtro, comparaciones);
    const QString where = filtro.Sql(EscritorLiteral(), valores);
    if (!seleccionar->prepare(QStringLiteral("SELECT 1 FROM T WHERE ") + where))
      Fallar(seleccionar->lastError().text());
  }
  ~TEvaluadorFiltro() { Liberar(); }

  bool Cumple(const QVariantList& fila) {
    // Plain comparisons are answered here as the engine answers them; a
    // value outside what that covers asks the engine.
    if (directas) {
      bool sabido = true;
      for (const TComparacionDirecta& c : std::as_const(comparaciones)) {
        const int r = c.Evaluar(fila);
        if (r == 0) return false;
        if (r < 0) sabido = false;
      }
      if (sabido) return true;
    }
    for (int i = 0; i < n; ++i) actualizar->bindValue(i, fila.value(i));
    if (!actualizar->exec()) throw ErrorBaseDatos(actualizar->lastError().text());
    for (int i = 0; i < valores.size(); ++i) seleccionar->bindValue(i, valores.at(i));
    if (!seleccionar->exec()) throw ErrorBaseDatos(seleccionar->lastError().text());
    const bool si = seleccionar->next();
    seleccionar->finish();
    return si;
  }

 private:
  [[noreturn]] void Fallar(const QString& error) {
    Liberar();
    throw ErrorBaseDatos(error);
  }
  void Liberar() {
    actualizar.reset();
    seleccionar.reset();
    if (QSqlDatabase::contains(nombre)) {
      QSqlDatabase::database(nombre, false).close();
      QSqlDatabase::removeDatabase(nombre);
    }
  }
  QString nombre;
  int n = 0;
  QVariantList valores;
  std::unique_ptr<QSqlQuery> actualizar;
  std::unique_ptr<QSqlQuery> seleccionar;
  bool directas = false;
  QList<TComparacionDirecta> comparaciones;
};
}  // namespace

QString SepFicherosMotor(int TipoBD) {
  TMotorBD motor;
  return MotorDeTipoBD(TipoBD, motor) ? TDialectoBD::De(motor).Comilla() : QString();
}

bool LeerCampoEnlazado(const QString& Item, TCampoEnlazado& Campo) {
  const QStringList partes = Item.split(QLatin1Char('_'));
  if (partes.size() < 2 || partes.size() > kMaximoPartes) return false;
  static const QRegularExpression numero(QStringLiteral("^[0-9]{1,5}$"));
  if (!EsIdentificadorSQL(partes.at(0)) || !numero.match(partes.at(1)).hasMatch()) return false;
  for (int i = 2; i < partes.size(); ++i) {
    const QString& p = partes.at(i);
    if (p.isEmpty()) return false;
    if (!p.startsWith(QLatin1Char('0')) && !p.startsWith(QLatin1Char('1')) && !EsIdentificadorSQL(p)) return false;
  }
  Campo.Columna = partes.at(0);
  Campo.Fichero = partes.at(1).toInt();
  Campo.Partes = partes.mid(2);
  return true;
}

TSentenciaConsulta ConstruirConsulta(const TPeticionConsulta& Peticion) {
  return TConstructor(Peticion).Construir();
}

TClientDataSet* AbrirConsulta(int NumeroFichero, const QString& Orden, const QString& Campos, int Opciones,
                              const TCadenaFiltro& Filtro) {
  TAplicacion& a = App();
  int slot = 0;
  if (a.AbrirFicheroAplicacion(NumeroFichero, slot)) return nullptr;
  const TAccesoFichero acceso = TAccesoFichero::DeSlot(a, NumeroFichero, slot);
  switch (acceso.Via) {
    case TMotorFichero::Firebird: return AbrirConsultaIB(NumeroFichero, Orden, Campos, Opciones, Filtro);
    case TMotorFichero::Local: return AbrirConsultaParadox(NumeroFichero, Orden, Campos, Opciones, Filtro);
    case TMotorFichero::Sistema: {
      auto* sistema = dynamic_cast<TClientDataSet*>(acceso.Conjunto);
      return sistema ? CopiarConsultaOrdenada(sistema, Orden, Opciones & 1, Filtro) : nullptr;
    }
    case TMotorFichero::SQLServer: return AbrirConsultaSQL(NumeroFichero, Orden, Campos, Opciones, Filtro);
    case TMotorFichero::Temporal: return AbrirConsultaSqlIte(NumeroFichero, Orden, Campos, Opciones, Filtro);
    default: return nullptr;
  }
}

namespace {
// The statement of a query over a file on the local engine (via 1) or a
// server (via 0 or 3), and the connection it runs on; false when the file
// has no table on that path.
bool SentenciaDeFichero(TMotorFichero via, int NumeroFichero, const QString& Orden, const QString& Campos, int Opciones,
                        const TCadenaFiltro& Filtro, TConexionBD*& conexion, TSentenciaConsulta& s, int Limite = 0) {
  const int slot = Slot(NumeroFichero);
  if (slot == 0 || !EsMotorTabla(via)) return false;
  const TAccesoFichero acceso = TAccesoFichero::EnVia(App(), NumeroFichero, slot, via);
  if (!acceso.Tabla) return false;
  const QString tabla = acceso.Tabla->TableName().section(QLatin1Char('.'), 0, 0);
  conexion = acceso.ConexionSentencias();
  // A query with no conditions and no joined field is the same text every
  // time it is asked (a posting reads its periods once per entry): it is
  // built once.
  const bool fija = Filtro.Vacia() && !Campos.contains(QLatin1Char('_')) && !Orden.contains(QLatin1Char('_'));
  static thread_local QHash<QString, TSentenciaConsulta> hechas;
  QString clave;
  if (fija) {
    const QChar sep(0x1F);
    clave = QString::number(int(acceso.Forma())) + sep + tabla + sep + App().SepFicheros + sep + Orden + sep + Campos +
            sep + QString::number(Opciones) + sep + QString::number(Limite);
    if (const auto i = hechas.constFind(clave); i != hechas.constEnd()) {
      s = *i;
      return true;
    }
  }
  TPeticionConsulta p = Peticion(acceso.Forma(), tabla, Orden, Campos, Opciones, Filtro);
  p.Limite = Limite;
  s = ConstruirConsulta(p);
  if (fija) {
    if (hechas.size() >= 512) hechas.clear();
    hechas.insert(clave, s);
  }
  return true;
}

TClientDataSet* AbrirEnVia(TMotorFichero via, TConsultaSQL* (*nueva)(TAplicacion&), int NumeroFichero, const QString& Orden,
                           const QString& Campos, int Opciones, const TCadenaFiltro& Filtro) {
  TConexionBD* conexion = nullptr;
  TSentenciaConsulta s;
  if (!SentenciaDeFichero(via, NumeroFichero, Orden, Campos, Opciones, Filtro, conexion, s)) return nullptr;
  return Ejecutar(nueva(App()), conexion, s);
}
}  // namespace

TClientDataSet* AbrirConsultaParadox(int NumeroFichero, const QString& Orden, const QString& Campos,
                                     int Opciones, const TCadenaFiltro& Filtro) {
  return AbrirEnVia(TMotorFichero::Local, [](TAplicacion& a) -> TConsultaSQL* { return new TConsultaSQL(&a); }, NumeroFichero, Orden,
                    Campos, Opciones, Filtro);
}

TClientDataSet* AbrirConsultaIB(int NumeroFichero, const QString& Orden, const QString& Campos, int Opciones,
                                const TCadenaFiltro& Filtro) {
  return AbrirEnVia(TMotorFichero::Firebird, [](TAplicacion& a) -> TConsultaSQL* { return new TIBQuery(&a); }, NumeroFichero, Orden,
                    Campos, Opciones, Filtro);
}

TClientDataSet* AbrirConsultaSQL(int NumeroFichero, const QString& Orden, const QString& Campos, int Opciones,
                                 const TCadenaFiltro& Filtro) {
  return AbrirEnVia(TMotorFichero::SQLServer, [](TAplicacion& a) -> TConsultaSQL* { return new TMSQuery(&a); }, NumeroFichero, Orden,
                    Campos, Opciones, Filtro);
}

namespace {
// The statement of a direct read over a file opened on the application,
// and the connection it runs on; null when the file has no table to read.
TConexionBD* SentenciaDirecta(int NumeroFichero, const QString& Orden, const QString& Campos, int Opciones,
                              const TCadenaFiltro& Filtro, int Limite, TSentenciaConsulta& s) {
  TAplicacion& a = App();
  int slot = 0;
  if (a.AbrirFicheroAplicacion(NumeroFichero, slot)) return nullptr;
  TConexionBD* conexion = nullptr;
  if (!SentenciaDeFichero(a.EsParadox(NumeroFichero, slot), NumeroFichero, Orden, Campos, Opciones, Filtro, conexion,
                          s, Limite))
    return nullptr;
  if (!conexion) throw ErrorBaseDatos(QStringLiteral("No hay conexión con la base de datos"));
  return conexion;
}
}  // namespace

bool LeerConsultaDirecta(int NumeroFichero, const QString& Orden, const QString& Campos, int Opciones,
                         const TCadenaFiltro& Filtro, TResultadoSQL& Resultado, int Limite) {
  TSentenciaConsulta s;
  TConexionBD* conexion = SentenciaDirecta(NumeroFichero, Orden, Campos, Opciones, Filtro, Limite, s);
  if (!conexion) return false;
  try {
    Resultado = conexion->EjecutarLectura(s.SQL, s.Valores);
  } catch (const EDatabaseError& e) {
    throw ErrorBaseDatos(e.Mensaje);
  }
  for (QString& c : Resultado.Columnas) c = c.trimmed().toUpper();
  return true;
}

TLecturaDirecta::TLecturaDirecta() = default;
TLecturaDirecta::~TLecturaDirecta() = default;

bool TLecturaDirecta::Abrir(int NumeroFichero, const QString& Orden, const QString& Campos, int Opciones,
                            const TCadenaFiltro& Filtro, int Limite) {
  lector.reset();
  TSentenciaConsulta s;
  TConexionBD* conexion = SentenciaDirecta(NumeroFichero, Orden, Campos, Opciones, Filtro, Limite, s);
  if (!conexion) return false;
  try {
    lector = std::make_unique<TLectorFilas>(*conexion, s.SQL, s.Valores);
  } catch (const EDatabaseError& e) {
    throw ErrorBaseDatos(e.Mensaje);
  }
  for (QString& c : lector->Columnas) c = c.trimmed().toUpper();
  return true;
}

bool TLecturaDirecta::Siguiente() {
  if (!lector) return false;
  try {
    return lector->Siguiente();
  } catch (const EDatabaseError& e) {
    throw ErrorBaseDatos(e.Mensaje);
  }
}

int TLecturaDirecta::Columna(const QString& Nombre) const {
  return lector ? lector->Columna(Nombre.trimmed().toUpper()) : -1;
}

double TLecturaDirecta::Real(int i) const {
  if (!lector || i < 0) return 0;
  return lector->Numerico(i) ? lector->Real(i) : RealLeidoConvertido(lector->Valor(i));
}

qlonglong TLecturaDirecta::Entero(int i) const {
  if (!lector || i < 0) return 0;
  return lector->Numerico(i) ? lector->Entero(i) : EnteroLeidoConvertido(lector->Valor(i));
}

QString TLecturaDirecta::Texto(int i) const { return lector && i >= 0 ? lector->Texto(i) : QString(); }

QVariant TLecturaDirecta::Valor(int i) const { return lector && i >= 0 ? lector->Valor(i) : QVariant(); }

const QVariantList& TLecturaDirecta::Fila() const {
  static const QVariantList vacia;
  return lector ? lector->Fila() : vacia;
}

QStringList TLecturaDirecta::Columnas() const { return lector ? lector->Columnas : QStringList(); }

void RecorrerConsultaFilas(int NumeroFichero, const QString& Orden, const QString& Campos, int Opciones,
                           const TCadenaFiltro& Filtro, const std::function<void(const TResultadoSQL&)>& Columnas,
                           const std::function<bool(const QVariantList&)>& Fila) {
  TLecturaDirecta l;
  TResultadoSQL nombres;
  if (l.Abrir(NumeroFichero, Orden, Campos, Opciones, Filtro)) {
    nombres.Columnas = l.Columnas();
    Columnas(nombres);
    while (l.Siguiente())
      if (!Fila(l.Fila())) return;
    return;
  }
  const TResultadoSQL r = LeerConsultaFilas(NumeroFichero, Orden, Campos, Opciones, Filtro);
  nombres.Columnas = r.Columnas;
  nombres.Tipos = r.Tipos;
  Columnas(nombres);
  for (const QVariantList& f : r.Filas)
    if (!Fila(f)) return;
}

TResultadoSQL LeerConsultaFilas(int NumeroFichero, const QString& Orden, const QString& Campos, int Opciones,
                                const TCadenaFiltro& Filtro) {
  TResultadoSQL r;
  if (LeerConsultaDirecta(NumeroFichero, Orden, Campos, Opciones, Filtro, r)) return r;
  const TConsultaAbierta c(AbrirConsulta(NumeroFichero, Orden, Campos, Opciones, Filtro));
  if (!c) return r;
  const QList<TFieldDef> defs = c->FieldDefs();
  for (const TFieldDef& d : defs) {
    r.Columnas << d.Name.trimmed().toUpper();
    r.Tipos << d.DataType;
  }
  for (c->First(); !c->Eof(); c->Next()) {
    QVariantList fila;
    fila.reserve(defs.size());
    for (int i = 0; i < defs.size(); ++i) fila << c->ValorCampo(i);
    r.Filas << fila;
  }
  return r;
}

int ColumnaLeida(const TResultadoSQL& Filas, const QString& Columna) {
  return static_cast<int>(Filas.Columnas.indexOf(Columna.trimmed().toUpper()));
}

double RealLeidoConvertido(const QVariant& Valor) { return ValorSegunTipo(Valor, ftFloat).toDouble(); }

qlonglong EnteroLeidoConvertido(const QVariant& Valor) { return ValorSegunTipo(Valor, ftInteger).toLongLong(); }

TSentenciaConsulta ConstruirConsultaTabla(const QString& Tabla, const QString& Orden, const QString& Campos,
                                          int Opciones, const TCadenaFiltro& Filtro) {
  if (!EsIdentificadorSQL(Tabla)) Rechazar(QStringLiteral("Nombre de tabla no válido: ") + Tabla);
  const QStringList campos = Items(Campos);
  const QStringList orden = Items(Orden);
  QStringList select;
  bool primeroDeOrden = campos.isEmpty();
  for (const QString& c : campos) {
    ComprobarItem(c);
    select << c;
  }
  for (const QString& o : orden) {
    ComprobarItem(o);
    if (!campos.contains(o)) select << o;
  }
  QString inicio = (Opciones & 2) ? QStringLiteral("Select Distinct ")
                                  : (primeroDeOrden ? QStringLiteral("Select ") : QStringLiteral("SELECT "));
  TSentenciaConsulta s;
  s.SQL = inicio + select.join(QLatin1Char(',')) + QStringLiteral(" From \"") + Tabla + QLatin1Char('"');
  if (!Filtro.Vacia()) s.SQL += QStringLiteral("\nWHERE ") + Filtro.Sql(EscritorLiteral(), s.Valores);
  if (!orden.isEmpty())
    s.SQL += QStringLiteral("\nORDER BY ") + orden.join(QLatin1Char(',')) +
             ((Opciones & 1) ? QStringLiteral(" DESC") : QString());
  return s;
}

TClientDataSet* AbrirConsultaTabla(TTable* Tabla, const QString& Orden, const QString& Campos, int Opciones,
                                   const TCadenaFiltro& Filtro) {
  const QString t = Tabla->TableName().section(QLatin1Char('.'), 0, 0);
  const TSentenciaConsulta s = ConstruirConsultaTabla(t, Orden, Campos, Opciones, Filtro);
  return Ejecutar(new TConsultaSQL(ObtenerAplicacion()), Tabla->Conexion(), s);
}

int CompararTextoEspanol(const QString& a, const QString& b) { return CompararTextoSinMayusculas(a, b); }

void FiltrarConjunto(TClientDataSet* Conjunto, const TCadenaFiltro& Filtro) {
  if (Filtro.Vacia()) {
    Conjunto->setFiltered(false);
    Conjunto->setFiltroFilas({});
    return;
  }
  auto evaluador = std::make_shared<TEvaluadorFiltro>(Conjunto->FieldDefs(), Filtro);
  Conjunto->setFiltroFilas([evaluador](const QVariantList& fila) { return evaluador->Cumple(fila); });
  Conjunto->setFiltered(true);
}

TClientDataSet* CopiarConsultaOrdenada(TDataSet* Origen, const QString& Orden, int Opciones,
                                       const TCadenaFiltro& Filtro) {
  std::unique_ptr<TClientDataSet> copia(NuevaCopia(Origen, FilasDe(Origen)));
  FiltrarConjunto(copia.get(), Filtro);
  QStringList campos = Orden.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts);
  if (!campos.isEmpty()) {
    try {
      copia->AddIndex(QStringLiteral("Indice"), campos.join(QLatin1Char(';')), true, Opciones & 1);
      copia->setIndexName(QStringLiteral("Indice"));
    } catch (const EDatabaseError& e) {
      throw ErrorBaseDatos(e.Mensaje);
    }
  }
  copia->First();
  return copia.release();
}

TClientDataSet* CopiarConsultaFiltrada(TDataSet* Origen, const TCadenaFiltro& Filtro) {
  std::unique_ptr<TClientDataSet> copia(NuevaCopia(Origen, FilasDe(Origen)));
  FiltrarConjunto(copia.get(), Filtro);
  copia->First();
  return copia.release();
}

void CerrarConsulta(TDataSet* Consulta) {
  if (!Consulta) return;
  Consulta->Close();
  delete Consulta;
}

void TConsultaAbierta::Cambiar(TClientDataSet* Consulta) {
  if (Consulta == consulta) return;
  CerrarConsulta(consulta);
  consulta = Consulta;
}
