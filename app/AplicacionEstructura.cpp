// The table structure check of the opening of a company: the tables the
// catalogues list are created when missing (temporary ones on every
// opening, permanent ones when the company is marked), and, when marked,
// every existing table is made to agree with the field catalogue: rebuilt
// on the local engine, its columns added, widened, converted or dropped on
// Firebird and SQL Server. No step loses rows: a rebuild copies the rows by
// column name inside one transaction, a conversion drops the old column
// only once its values are in the new one, and a file with no columns in
// the catalogue leaves its table as it is. A secondary index whose columns
// differ from the index catalogue's is made again; a refusal keeps it.

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "app/Aplicacion.h"
#include "app/CodigoEmpresa.h"
#include "common/Errores.h"
#include "common/FuncionesComunes.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "data/AccesoRegistros.h"
#include "data/Tablas.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/DialectoBD.h"
#include "platform/db/TablaSQL.h"
#include "platform/db/TransaccionBD.h"
#include "platform/win/Rutas.h"

namespace {

struct TFicheroCatalogo {
  int Codigo = 0;
  QString Tem;
};

// One of the two passes: the program's catalogues, or the common
// database's.
struct TPaso {
  bool Comun = false;
  TClientDataSet* Ficheros = nullptr;
  TClientDataSet* Campos = nullptr;
  QString Prefijo;
  QString Carpeta;
  TConexionBD* IB = nullptr;
  TConexionBD* SQL = nullptr;
  int Desplazamiento = 0;  // of the label number shown
  QString ProgramaIndices;
};

QString Tres(int n) { return EnteroATexto(n, 3); }

// The files of a catalogue in COD order, read once so that a nested check
// does not move the walk.
QList<TFicheroCatalogo> FicherosDe(TClientDataSet* d) {
  QList<TFicheroCatalogo> lista;
  if (!d || !d->Active()) return lista;
  const TBookmark marca = d->GetBookmark();
  for (d->First(); !d->Eof(); d->Next()) {
    TFicheroCatalogo f;
    f.Codigo = static_cast<int>(d->FieldByName(QStringLiteral("COD"))->AsInteger());
    f.Tem = d->FieldByName(QStringLiteral("TEM"))->AsString().trimmed();
    lista.append(f);
  }
  if (d->BookmarkValid(marca)) d->GotoBookmark(marca);
  return lista;
}

TResultadoSQL Ejecutar(TConexionBD* c, const QString& sql) {
  if (!c) throw ErrorBaseDatos(QStringLiteral("La base de datos no está conectada"));
  try {
    return c->Ejecutar(sql);
  } catch (const EDatabaseError& e) {
    throw ErrorBaseDatos(e.Mensaje);
  }
}

bool ExisteTabla(TConexionBD* c, const QString& tabla) {
  if (!c) throw ErrorBaseDatos(QStringLiteral("La base de datos no está conectada"));
  try {
    return c->ExisteTabla(tabla);
  } catch (const EDatabaseError& e) {
    throw ErrorBaseDatos(e.Mensaje);
  }
}

QList<TFieldDef> Definiciones(TConexionBD* c, const QString& tabla) {
  try {
    return c->Definiciones(tabla);
  } catch (const EDatabaseError& e) {
    throw ErrorBaseDatos(e.Mensaje);
  }
}

// The working tables' statement: columns joined by ", ", the key columns
// NOT NULL and the primary key on a line of its own.
QString SentenciaSqlIte(const QString& tabla, const QList<TColumnaCatalogo>& columnas) {
  QStringList cols, claves;
  for (const TColumnaCatalogo& c : columnas) {
    QString tipo;
    switch (c.Tipo) {
      case 1: tipo = QStringLiteral(" VARCHAR(%1)").arg(c.Longitud); break;
      case 5: tipo = QStringLiteral(" VARCHAR(1)"); break;
      case 7: tipo = QStringLiteral(" VARCHAR(6)"); break;
      case 11: tipo = QStringLiteral(" TEXT"); break;
      case 12: tipo = QStringLiteral(" BLOB"); break;
      default:
        if (ClaseDeTipo(c.Tipo) == 2) tipo = QStringLiteral(" INTEGER");
        else if (ClaseDeTipo(c.Tipo) == 3) tipo = QStringLiteral(" DECIMAL(15,4)");
        break;
    }
    if (c.Clave) claves.append(c.Campo);
    if (tipo.isEmpty()) continue;
    cols.append(c.Campo + tipo + (c.Clave ? QStringLiteral(" NOT NULL") : QString()));
  }
  QStringList lineas{QStringLiteral("CREATE TABLE ") + tabla + QStringLiteral(" ("), cols.join(QStringLiteral(", "))};
  if (!claves.isEmpty()) lineas.append(QStringLiteral(", PRIMARY KEY (") + claves.join(QStringLiteral(", ")) + QLatin1Char(')'));
  lineas.append(QStringLiteral(")"));
  return lineas.join(QLatin1Char('\n'));
}

// A value for a key column the old table lacks or holds null.
QString ValorPorDefecto(int Tipo) { return ClaseDeTipo(Tipo) == 1 ? QStringLiteral("''") : QStringLiteral("0"); }

QString Cita(const QString& n) { return TDialectoBD::De(mbLocal).Citado(n); }

// An interim column (column + "_1") left behind by a conversion that was
// interrupted: while the old column is there it still holds every value,
// and the interim column goes (the conversion runs again); once the old
// column is gone the values are in the interim column, which takes its
// name. True when a column was changed.
bool TerminarConversiones(TConexionBD* c, const QString& tabla, const QList<TColumnaCatalogo>& columnas,
                          bool SQLServer) {
  const QList<TFieldDef> campos = Definiciones(c, tabla);
  auto tiene = [&](const QString& n) {
    for (const TFieldDef& d : campos)
      if (d.Name.compare(n, Qt::CaseInsensitive) == 0) return true;
    return false;
  };
  bool cambios = false;
  for (const TColumnaCatalogo& col : columnas) {
    const QString interina = col.Campo + QStringLiteral("_1");
    if (!tiene(interina)) continue;
    ComprobarIdentificadorSQL(tabla);
    ComprobarIdentificadorSQL(col.Campo);
    if (tiene(col.Campo)) {
      Ejecutar(c, QStringLiteral("ALTER TABLE ") + tabla +
                      (SQLServer ? QStringLiteral(" DROP COLUMN ") : QStringLiteral(" DROP ")) + interina);
    } else if (SQLServer) {
      try {
        c->Ejecutar(QStringLiteral("EXEC sp_rename ?, ?, 'COLUMN'"), {tabla + QLatin1Char('.') + interina, col.Campo});
      } catch (const EDatabaseError& e) {
        throw ErrorBaseDatos(e.Mensaje);
      }
    } else {
      Ejecutar(c, QStringLiteral("ALTER TABLE ") + tabla + QStringLiteral(" ALTER ") + interina + QStringLiteral(" TO ") +
                      col.Campo);
    }
    cambios = true;
  }
  return cambios;
}

}  // namespace

// ------------------------------------------------------------------ passes

namespace {

TPaso PasoPrograma(TAplicacion& a) {
  TPaso p;
  p.Ficheros = a.CDSFicheros;
  p.Campos = a.CDSCampos;
  p.Prefijo = a.Aplicacion.toUpper() == QLatin1String("VZKSOF") ? QStringLiteral("VZK") : a.BDatos;
  p.Carpeta = a.RutaDatos;
  p.IB = a.BasedeDatosIB;
  p.SQL = a.ConexionSQL;
  p.ProgramaIndices = a.Aplicacion;
  return p;
}

TPaso PasoComun(TAplicacion& a) {
  TPaso p;
  p.Comun = true;
  p.Ficheros = a.CDSFicherosVZK;
  p.Campos = a.CDSCamposVZK;
  p.Prefijo = QStringLiteral("VZK");
  p.Carpeta = a.RutaDatosVZK;
  p.IB = a.BasedeDatosIBExt[45];
  p.SQL = a.ConexionSQLExt[45];
  p.Desplazamiento = 500;
  p.ProgramaIndices = QStringLiteral("VZKVZK");
  return p;
}

// The common database may be missing (no connection or folder for it on
// this engine): its pass has nothing to work on then.
bool ConexionDelPaso(const TAplicacion& a, const TPaso& p) {
  TMotorBD motor;
  if (!MotorDeTipoBD(a.TipoBD, motor)) return true;
  if (motor == mbLocal) return !p.Carpeta.isEmpty();
  return (motor == mbFirebird ? p.IB : p.SQL) != nullptr;
}

void ComprobarPrefijo(const QString& prefijo) {
  if (prefijo != QLatin1String("VZK") && !CodigoEmpresaValido(prefijo))
    throw ErrorBaseDatos(QStringLiteral("Código de empresa no válido: ") + prefijo);
}

QList<TIndiceSecundario> Indices(const TAplicacion& a, const TPaso& p, int n) {
  return LeerIndicesSecundarios(FicheroIndices(a.DiscoPrograma, a.RutaRaiz, p.ProgramaIndices), n);
}

// The local engine's table of a pass: created with its key and indexes.
void CrearTablaLocal(TConexionBD* c, const QString& tabla, const QList<TColumnaCatalogo>& columnas,
                     const QList<TIndiceSecundario>& indices) {
  for (const QString& s : SentenciasCrearTablaFichero(mbLocal, tabla, columnas, true)) Ejecutar(c, s);
  CrearIndicesSecundarios(c, tabla, indices);
}

// The tables an opening makes on the local engine and on Firebird go in
// one transaction per database (one sync for all of them); an error rolls
// them all back, so the next opening makes them again.
class TCreacionesLocales {
 public:
  TCreacionesLocales() = default;
  TCreacionesLocales(const TCreacionesLocales&) = delete;
  TCreacionesLocales& operator=(const TCreacionesLocales&) = delete;
  ~TCreacionesLocales() {
    for (TConexionBD* c : abiertas) {
      try {
        Acabar(c, false);
      } catch (const std::exception&) {
        // The engine drops the transaction when the connection closes.
      }
    }
  }
  // Before a table is made on c (SQL Server makes each on its own).
  void Antes(TConexionBD* c) {
    if (!c || abiertas.contains(c) || c->Motor() == mbSQLServer) return;
    if (c->Motor() == mbLocal) {
      Ejecutar(c, QStringLiteral("BEGIN IMMEDIATE"));
    } else {
      QSqlDatabase db = QSqlDatabase::database(c->NombreConexion(), false);
      if (!db.transaction()) throw ErrorBaseDatos(db.lastError().text());
    }
    abiertas.append(c);
  }
  void Confirmar() {
    while (!abiertas.isEmpty()) {
      TConexionBD* c = abiertas.first();
      Acabar(c, true);
      abiertas.removeFirst();
    }
  }

 private:
  static void Acabar(TConexionBD* c, bool confirmar) {
    if (c->Motor() == mbLocal) {
      Ejecutar(c, confirmar ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
      return;
    }
    QString error;
    {
      QSqlDatabase db = QSqlDatabase::database(c->NombreConexion(), false);
      if (confirmar ? db.commit() : db.rollback()) return;
      error = db.lastError().text();
      if (confirmar) db.rollback();
    }
    throw ErrorBaseDatos(error);
  }
  QList<TConexionBD*> abiertas;
};

// A table is never made from a damaged catalogue: every file whose table
// the creation pass would make is looked at first, and one with a refused
// catalogue line or no columns refuses the whole pass before any table is
// made (a new company is then left with no table at all).
void ComprobarCatalogosDeCreacion(TAplicacion& a, const QList<TPaso>& pasos) {
  for (const TPaso& p : pasos) {
    const QList<int> rechazados = FicherosConCamposRechazados(p.Campos);
    for (const TFicheroCatalogo& f : FicherosDe(p.Ficheros)) {
      const bool temporal = f.Tem == QLatin1String("*");
      if (!a.ChequearEstructura && !temporal) continue;
      if (!f.Tem.isEmpty() && !temporal) continue;
      const bool vacio = ColumnasCatalogo(p.Campos, f.Codigo).isEmpty();
      if (!vacio && !rechazados.contains(f.Codigo)) continue;
      ComprobarPrefijo(p.Prefijo);
      const QString tabla = p.Prefijo + Tres(f.Codigo);
      // Does the table exist already? Working tables of the SQLite database
      // are made on every opening; no file of the local engine, no table.
      bool existe = false;
      if (temporal && a.TipoBD > 10) {
        existe = false;
      } else if (temporal || EsMotorBD(a.TipoBD, mbLocal)) {
        const QString carpeta = temporal ? a.RutaTemporales : p.Carpeta;
        existe = QFileInfo::exists(FicheroLocalDeCarpeta(RutaPlataforma(carpeta))) &&
                 ExisteTabla(ConexionLocal(RutaPlataforma(carpeta)), tabla);
      } else if (EsMotorBD(a.TipoBD, mbFirebird) || EsMotorBD(a.TipoBD, mbSQLServer)) {
        existe = ExisteTabla(EsMotorBD(a.TipoBD, mbFirebird) ? p.IB : p.SQL, tabla);
      } else {
        continue;
      }
      if (existe) continue;
      a.MensajeProceso = QStringLiteral("Creando Fichero ") + tabla;
      throw ErrorBaseDatos(QStringLiteral("El fichero ") + tabla +
                           (vacio ? QStringLiteral(" no tiene campos en el catálogo")
                                  : QStringLiteral(" tiene campos no válidos en el catálogo")));
    }
  }
}

}  // namespace

bool TAplicacion::ChequeodeFicheros() {
  ProcesarLabelSplash(1, QStringLiteral("Chequeando ficheros del sistema ........"));
  Procesar(false, 0);
  if (FicherosTemporales == 0) FicherosTemporales = 1;
  if (VersionRemota) Procesar(false, 80);

  const QString programa = Aplicacion.toUpper();
  const bool conComun = !VersionRemota && !programa.isEmpty() && programa != QLatin1String("VZKSOF") &&
                        programa != QLatin1String("VZKCUE") &&
                        QFileInfo::exists(RutaPlataforma(DiscoPrograma + RutaRaiz +
                                                         QStringLiteral("\\VZKVZK\\CONFIG\\VZKVZK_F.VZK")));
  QList<TPaso> pasos{PasoPrograma(*this)};
  if (conComun && ConexionDelPaso(*this, PasoComun(*this))) pasos.append(PasoComun(*this));

  try {
  ComprobarCatalogosDeCreacion(*this, pasos);
  TCreacionesLocales creaciones;
  int contador = 0;
  for (int i = 0; i < pasos.size(); ++i) {
    const TPaso& p = pasos.at(i);
    if (i == 0 && TipoBD > 10) {
      // The working database is made anew on every opening.
      NumeroDefinicionesFicheros = 0;
      if (!CodigoEmpresaValido(BDatos)) throw ErrorBaseDatos(QStringLiteral("Código de empresa no válido: ") + BDatos);
      const QString fichero = RutaPlataforma(RutaTemporales + QStringLiteral("\\") + BDatos + QStringLiteral(".sdb"));
      {
        QSqlDatabase bd = QSqlDatabase::database(ConexionTemporales, false);
        if (bd.isValid()) {
          bd.close();
          bd.setDatabaseName(fichero);
        }
      }
      if (QFileInfo::exists(fichero) && !QFile::remove(fichero))
        throw ErrorFichero(QStringLiteral("No se puede borrar el fichero ") + fichero);
    }
    for (const TFicheroCatalogo& f : FicherosDe(p.Ficheros)) {
      const bool temporal = f.Tem == QLatin1String("*");
      if (!ChequearEstructura && !temporal) continue;
      if (!f.Tem.isEmpty() && !temporal) continue;  // another mark: not touched
      ++contador;
      if (!ChequearEstructura && !VersionRemota)
        Procesar(false, static_cast<int>(100.0 / FicherosTemporales * contador));
      else if (ChequearEstructura && FicherosAplicacion != 0)
        Procesar(false, static_cast<int>(100.0 / FicherosAplicacion * contador));
      ComprobarPrefijo(p.Prefijo);
      const QString tabla = p.Prefijo + Tres(f.Codigo);
      ProcesarLabelSplash(2, QStringLiteral("Fichero nº ") + QString::number(f.Codigo + p.Desplazamiento));
      MensajeProceso = QStringLiteral("Creando Fichero ") + tabla;
      const QList<TColumnaCatalogo> columnas = ColumnasCatalogo(p.Campos, f.Codigo);

      if (temporal) {
        if (TipoBD < 10) {
          TConexionBD* c = ConexionLocal(RutaTemporales, true);
          if (!ExisteTabla(c, tabla)) {
            creaciones.Antes(c);
            CrearTablaLocal(c, tabla, columnas, {});
          }
        } else {
          FicherosTemporalesSqlIte.append(f.Codigo);
          QString error;
          try {
            QSqlQuery q(BaseTemporales(*this));
            if (!q.exec(SentenciaSqlIte(tabla, columnas))) error = q.lastError().text();
            q.finish();
          } catch (const ErrorBaseDatos& e) {
            error = e.Mensaje();
          }
          {
            QSqlDatabase bd = QSqlDatabase::database(ConexionTemporales, false);
            if (bd.isValid()) bd.close();
          }
          if (!error.isEmpty()) throw ErrorBaseDatos(error);
        }
        continue;
      }
      TMotorBD motor;
      if (!MotorDeTipoBD(TipoBD, motor)) continue;
      if (motor == mbLocal) {
        TConexionBD* c = ConexionLocal(p.Carpeta, true);
        if (!ExisteTabla(c, tabla)) {
          creaciones.Antes(c);
          CrearTablaLocal(c, tabla, columnas, Indices(*this, p, f.Codigo));
        }
      } else {
        // The table's existence comes from the engine's metadata.
        TConexionBD* c = motor == mbFirebird ? p.IB : p.SQL;
        if (!ExisteTabla(c, tabla)) {
          creaciones.Antes(c);
          for (const QString& s : SentenciasCrearTablaFichero(motor, tabla, columnas, true)) Ejecutar(c, s);
          CrearIndicesSecundarios(c, tabla, Indices(*this, p, f.Codigo));
        }
      }
    }
  }
  creaciones.Confirmar();
  } catch (const std::exception& e) {
    AnotarMotivo(MensajeProceso, e);
    throw;
  }
  return false;
}

bool TAplicacion::ChequearEstructuraFicheros() {
  if (!ChequearEstructura) return false;
  ProcesarLabelSplash(1, QStringLiteral("Chequeando estructura de ficheros ........"));
  ProcesarLabelSplash(2, QString());
  Procesar(false, 0);

  // The marker asks for one rebuild of every local-engine table; it goes
  // once the check has run through.
  const QString marcador = RutaPlataforma(RutaDatos + QStringLiteral("\\PROCESAR.TXT"));
  const bool forzar = QFileInfo::exists(marcador);

  QList<TPaso> pasos{PasoPrograma(*this)};
  if (HayVZKComun && ConexionDelPaso(*this, PasoComun(*this))) pasos.append(PasoComun(*this));
  int contador = 0;
  try {
  for (const TPaso& p : pasos) {
    for (const TFicheroCatalogo& f : FicherosDe(p.Ficheros)) {
      ComprobarPrefijo(p.Prefijo);
      const QString tabla = p.Prefijo + Tres(f.Codigo);
      ProcesarLabelSplash(1, QStringLiteral("Abriendo y procesando fichero nº ") +
                                 QString::number(f.Codigo + p.Desplazamiento));
      MensajeProceso = QStringLiteral("Chequeando Estructura de Fichero ") + tabla;
      ++contador;
      if (FicherosAplicacion != 0) Procesar(false, static_cast<int>(100.0 / FicherosAplicacion * contador));

      const QList<TColumnaCatalogo> columnas = ColumnasCatalogo(p.Campos, f.Codigo);
      const bool temporal = f.Tem == QLatin1String("*");
      const bool local = temporal ? TipoBD < 10 : EsMotorBD(TipoBD, mbLocal);
      if (!f.Tem.isEmpty() && !(temporal && TipoBD < 10)) continue;
      TConexionBD* c = nullptr;
      if (local)
        c = ConexionLocal(temporal ? RutaTemporales : p.Carpeta, true);
      else if (EsMotorBD(TipoBD, mbFirebird))
        c = p.IB;
      else if (EsMotorBD(TipoBD, mbSQLServer))
        c = p.SQL;
      else
        continue;
      if (!ExisteTabla(c, tabla)) continue;
      if (columnas.isEmpty()) {
        // No columns in the catalogue (a catalogue missing or cut short):
        // the table is left as it is.
        MensajeAviso(QStringLiteral("El fichero ") + tabla + QStringLiteral(" no tiene campos en el catálogo"),
                     QStringLiteral("No se cambia su estructura"));
        continue;
      }
      if (FicherosConCamposRechazados(p.Campos).contains(f.Codigo)) {
        // A line of its catalogue was refused: the columns it names would
        // look like columns to drop.
        MensajeAviso(QStringLiteral("El fichero ") + tabla +
                         QStringLiteral(" tiene campos no válidos en el catálogo"),
                     QStringLiteral("No se cambia su estructura"));
        continue;
      }
      const QList<TFieldDef> camposLeidos = Definiciones(c, tabla);

      if (local) {
        const QList<TFieldDef>& campos = camposLeidos;
        bool diferencia = false;
        QStringList nombres;
        for (const TColumnaCatalogo& col : columnas) {
          TFieldType clase;
          int tamano = 0;
          // A row that makes no column still names a table column to keep.
          nombres.append(col.Campo.toUpper());
          if (!ColumnaDeTipo(col.Tipo, col.Longitud, true, clase, tamano)) continue;
          const auto it = std::find_if(campos.begin(), campos.end(),
                                       [&](const TFieldDef& d) { return d.Name == col.Campo; });
          if (it == campos.end()) {
            diferencia = true;
            break;
          }
          const int k = ClaseDeTipo(col.Tipo);
          if (it->DataType == ftString)
            diferencia = k != 1 || (col.Tipo == 1 && it->Size != col.Longitud);
          else if (it->DataType == ftInteger)
            diferencia = k != 2;
          else if (it->DataType == ftFloat)
            diferencia = k != 3;
          if (diferencia) break;
        }
        if (!diferencia)
          for (const TFieldDef& d : campos)
            if (!nombres.contains(d.Name.toUpper())) diferencia = true;
        if (temporal) {
          if (diferencia || forzar) {
            Ejecutar(c, QStringLiteral("DROP TABLE ") + Cita(tabla));
            ChequeodeFicheros();
          }
        } else if (diferencia || forzar) {
          TTable viejo;
          viejo.setDatabaseName(p.Carpeta);
          viejo.setTableName(tabla);
          CambiarEstructuraFichero(f.Codigo, &viejo, p.Comun);
        } else {
          CrearIndicesSecundarios(c, tabla, Indices(*this, p, f.Codigo));
        }
        continue;
      }

      // Firebird and SQL Server: each column changed where it differs.
      TTransaccionBD transaccion(c, EsMotorBD(TipoBD, mbSQLServer));
      const QList<TFieldDef> campos = TerminarConversiones(c, tabla, columnas, EsMotorBD(TipoBD, mbSQLServer))
                                          ? Definiciones(c, tabla)
                                          : camposLeidos;
      QStringList nombres;
      for (const TColumnaCatalogo& col : columnas) {
        nombres.append(col.Campo.toUpper());
        int p0 = -1;
        for (int i = 0; i < campos.size() && p0 < 0; ++i)
          if (campos.at(i).Name.compare(col.Campo, Qt::CaseInsensitive) == 0) p0 = i;
        TFieldType clase;
        int tamano = 0;
        const bool hace = ColumnaDeTipo(col.Tipo, col.Longitud, true, clase, tamano);
        if (p0 < 0) {
          if (hace) AnadirCampoFichero(p.Comun, f.Codigo, col.Longitud, col.Tipo, col.Campo);
          continue;
        }
        const TFieldDef& d = campos.at(p0);
        const int k = ClaseDeTipo(col.Tipo);
        if (d.DataType == ftString) {
          const int s = d.Size;
          if (col.Tipo == 2)
            ConvertirCampoFichero(p.Comun, f.Codigo, p0, col.Longitud, 2, col.Campo);
          else if (col.Tipo == 1) {
            if (col.Longitud > s)
              TransformarCampoFichero(p.Comun, f.Codigo, col.Longitud, 1, col.Campo);
            else if (col.Longitud < s)
              ConvertirCampoFichero(p.Comun, f.Codigo, p0, col.Longitud, 1, col.Campo);
          } else if (col.Tipo != 5 && col.Tipo != 7 && hace) {
            TransformarCampoFichero(p.Comun, f.Codigo, col.Longitud, col.Tipo, col.Campo);
          }
        } else if (d.DataType == ftInteger) {
          if (col.Tipo == 1)
            ConvertirCampoFichero(p.Comun, f.Codigo, p0, col.Longitud, 1, col.Campo);
          else if (k != 2 && hace)
            TransformarCampoFichero(p.Comun, f.Codigo, col.Longitud, col.Tipo, col.Campo);
        } else if (d.DataType == ftFloat) {
          if (k != 3 && hace) TransformarCampoFichero(p.Comun, f.Codigo, col.Longitud, col.Tipo, col.Campo);
        }
      }
      for (const TFieldDef& d : Definiciones(c, tabla))
        if (!nombres.contains(d.Name.toUpper()) && !d.Name.endsWith(QStringLiteral("_1")))
          BorrarCampoFichero(p.Comun, f.Codigo, d.Name);
      // SQL Server's columns change inside the check's transaction.
      CrearIndicesSecundarios(c, tabla, Indices(*this, p, f.Codigo), EsMotorBD(TipoBD, mbSQLServer));
      transaccion.Confirmar();
    }
  }
  } catch (const std::exception& e) {
    AnotarMotivo(MensajeProceso, e);
    throw;
  }
  if (forzar) QFile::remove(marcador);
  return false;
}

// ---------------------------------------------------- local-engine rebuild

void TAplicacion::CambiarEstructuraFichero(int N, TTable* Tabla, bool Comun) {
  ProcesarLabelSplash(2, QStringLiteral("Cambiando estructura .........."));
  MensajeProceso = QStringLiteral("Cambiando Estructura del Fichero ") + QString::number(N);
  TTable nueva;
  nueva.setDatabaseName(Tabla->DatabaseName());
  nueva.setTableName(QStringLiteral("TEMP") + Tres(N));
  try {
    TraspasarDatosFichero(N, Tabla, Comun, &nueva);
  } catch (...) {
    ProcesarLabelSplash(2, QString());
    throw;
  }
  ProcesarLabelSplash(2, QString());
}

void TAplicacion::TraspasarDatosFichero(int N, TTable* Tabla, bool Comun, TTable* Nueva) {
  // The rebuilt table is made next to the old one in the folder's file and
  // takes its place in one transaction: a failure leaves the old table and
  // its rows as they were.
  const TPaso p = Comun ? PasoComun(*this) : PasoPrograma(*this);
  const QString carpeta = Tabla->DatabaseName();
  const QString vieja = Tabla->TableName();
  const QString temporal = Nueva->TableName();
  ComprobarIdentificadorSQL(vieja);
  ComprobarIdentificadorSQL(temporal);
  TConexionBD* c = ConexionLocal(carpeta, true);
  const QList<TColumnaCatalogo> columnas = ColumnasCatalogo(p.Campos, N);
  const QList<TFieldDef> antiguas = Definiciones(c, vieja);
  auto tiene = [&](const QString& n) {
    for (const TFieldDef& d : antiguas)
      if (d.Name.compare(n, Qt::CaseInsensitive) == 0) return true;
    return false;
  };
  // Each value goes to the column of its own name.
  QStringList destino, origen;
  for (const TColumnaCatalogo& col : columnas) {
    TFieldType clase;
    int tamano = 0;
    if (!ColumnaDeTipo(col.Tipo, col.Longitud, true, clase, tamano)) continue;
    if (tiene(col.Campo)) {
      destino.append(Cita(col.Campo));
      origen.append(col.Clave ? QStringLiteral("COALESCE(%1, %2)").arg(Cita(col.Campo), ValorPorDefecto(col.Tipo))
                              : Cita(col.Campo));
    } else if (col.Clave) {
      destino.append(Cita(col.Campo));
      origen.append(ValorPorDefecto(col.Tipo));
    }
  }
  TTransaccionBD transaccion(c);
  if (!transaccion.Activa()) throw ErrorBaseDatos(transaccion.Error());
  Ejecutar(c, QStringLiteral("DROP TABLE IF EXISTS ") + Cita(temporal));
  for (const QString& s : SentenciasCrearTablaFichero(mbLocal, temporal, columnas, true)) Ejecutar(c, s);
  if (!destino.isEmpty())
    Ejecutar(c, QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                    .arg(Cita(temporal), destino.join(QStringLiteral(", ")), origen.join(QStringLiteral(", ")),
                         Cita(vieja)));
  const qlonglong antes = Ejecutar(c, QStringLiteral("SELECT COUNT(*) FROM ") + Cita(vieja)).Filas.value(0).value(0).toLongLong();
  const qlonglong despues =
      Ejecutar(c, QStringLiteral("SELECT COUNT(*) FROM ") + Cita(temporal)).Filas.value(0).value(0).toLongLong();
  if (antes != despues) throw ErrorBaseDatos(QStringLiteral("No se han traspasado todos los registros de ") + vieja);
  Ejecutar(c, QStringLiteral("DROP TABLE ") + Cita(vieja));
  Ejecutar(c, QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(Cita(temporal), Cita(vieja)));
  CrearIndicesSecundarios(c, vieja, Indices(*this, p, N));
  if (!transaccion.Confirmar()) throw ErrorBaseDatos(transaccion.Error());
}

// ------------------------------------------ Firebird and SQL Server columns

namespace {

struct TDestinoColumna {
  TConexionBD* Conexion = nullptr;
  QString Tabla;
  QString Mensaje;  // the company table named in the messages
  bool SQLServer = false;
};

TDestinoColumna Destino(TAplicacion& a, bool Comun, int N) {
  TDestinoColumna d;
  d.SQLServer = EsMotorBD(a.TipoBD, mbSQLServer);
  const TPaso p = Comun ? PasoComun(a) : PasoPrograma(a);
  d.Conexion = d.SQLServer ? p.SQL : p.IB;
  d.Tabla = (Comun ? QStringLiteral("VZK") : a.BDatos) + Tres(N);
  d.Mensaje = a.BDatos + Tres(N);
  ComprobarIdentificadorSQL(d.Tabla);
  return d;
}

QString TipoColumna(const TDestinoColumna& d, int Tipo, int Longitud) {
  TFieldType clase;
  int tamano = 0;
  if (!ColumnaDeTipo(Tipo, Longitud, true, clase, tamano)) return QString();
  return QLatin1Char(' ') + DeclaracionColumna(d.SQLServer ? mbSQLServer : mbFirebird, clase, tamano);
}

void Aviso(const char* que, const QString& campo, const TDestinoColumna& d) {
  MensajeAviso(QStringLiteral("Error al intentar ") + QString::fromUtf8(que) + QStringLiteral(" el campo ") + campo +
               QStringLiteral(" del fichero ") + d.Mensaje);
}

}  // namespace

void TAplicacion::AnadirCampoFichero(bool Comun, int N, int Longitud, int Tipo, const QString& Campo) {
  const TDestinoColumna d = Destino(*this, Comun, N);
  ComprobarIdentificadorSQL(Campo);
  const QString sql = QStringLiteral("ALTER TABLE ") + d.Tabla + QStringLiteral(" ADD ") + Campo +
                      TipoColumna(d, Tipo, Longitud);
  if (!d.SQLServer) {
    Ejecutar(d.Conexion, sql);
    return;
  }
  try {
    Ejecutar(d.Conexion, sql);
  } catch (const ErrorBaseDatos&) {
    Aviso("añadir", Campo, d);
  }
}

void TAplicacion::TransformarCampoFichero(bool Comun, int N, int Longitud, int Tipo, const QString& Campo) {
  const TDestinoColumna d = Destino(*this, Comun, N);
  ComprobarIdentificadorSQL(Campo);
  const QString sql = QStringLiteral("ALTER TABLE ") + d.Tabla +
                      (d.SQLServer ? QStringLiteral(" ALTER COLUMN ") : QStringLiteral(" ALTER ")) + Campo +
                      (d.SQLServer ? QString() : QStringLiteral(" TYPE")) + TipoColumna(d, Tipo, Longitud);
  try {
    Ejecutar(d.Conexion, sql);
  } catch (const ErrorBaseDatos&) {
    Aviso("transformar", Campo, d);
  }
}

void TAplicacion::ConvertirCampoFichero(bool Comun, int N, int Posicion, int Longitud, int Tipo,
                                        const QString& Campo) {
  const TDestinoColumna d = Destino(*this, Comun, N);
  ComprobarIdentificadorSQL(Campo);
  const QString interina = Campo + QStringLiteral("_1");
  const QString t = d.Tabla;
  // A key column is not converted: dropping it would drop the table's key.
  QStringList clave;
  try {
    clave = d.Conexion->ClavePrimaria(t);
  } catch (const EDatabaseError& e) {
    throw ErrorBaseDatos(e.Mensaje);
  }
  if (clave.contains(Campo, Qt::CaseInsensitive)) {
    Aviso("transformar", Campo, d);
    return;
  }
  auto quitarInterina = [&]() {
    try {
      Ejecutar(d.Conexion, QStringLiteral("ALTER TABLE ") + t + (d.SQLServer ? QStringLiteral(" DROP COLUMN ")
                                                                               : QStringLiteral(" DROP ")) + interina);
    } catch (const ErrorBaseDatos&) {
    }
  };
  // 1. The interim column.
  const QString tipo = Tipo == 1 ? QStringLiteral(" VARCHAR(%1)").arg(Longitud)
                                 : QLatin1Char(' ') + DeclaracionColumna(d.SQLServer ? mbSQLServer : mbFirebird,
                                                                          ftInteger, 0);
  try {
    Ejecutar(d.Conexion, QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" ADD ") + interina + tipo);
  } catch (const ErrorBaseDatos&) {
    if (!d.SQLServer) throw;
    Aviso("transformar", Campo, d);
    return;
  }
  // 2. The values copied: texts cut to the new length, numbers that read
  // cleanly as integers; then checked: every value must have come across.
  try {
    QString copia, perdidos;
    if (Tipo == 1) {
      copia = d.SQLServer ? QStringLiteral("UPDATE %1 SET %2 = LEFT(%3, %4)")
                          : QStringLiteral("UPDATE %1 SET %2 = SUBSTRING(%3 FROM 1 FOR %4)");
      copia = copia.arg(t, interina, Campo).arg(Longitud);
      // A text is cut to the new length; a number must come across whole.
      bool numero = false;
      for (const TFieldDef& f : Definiciones(d.Conexion, t))
        if (f.Name.compare(Campo, Qt::CaseInsensitive) == 0) numero = f.DataType == ftInteger || f.DataType == ftFloat;
      perdidos = numero ? QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IS NOT NULL AND (%3 IS NULL OR %3 <> "
                                         "CAST(%2 AS VARCHAR(40)))")
                              .arg(t, Campo, interina)
                        : QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IS NOT NULL AND %3 IS NULL")
                              .arg(t, Campo, interina);
    } else {
      copia = d.SQLServer
                  ? QStringLiteral("UPDATE %1 SET %2 = TRY_CAST(LTRIM(RTRIM(%3)) AS BIGINT)").arg(t, interina, Campo)
                  : QStringLiteral("UPDATE %1 SET %2 = CAST(TRIM(%3) AS BIGINT) WHERE TRIM(%3) SIMILAR TO "
                                   "'[0-9]{1,18}' OR TRIM(%3) SIMILAR TO '\\-[0-9]{1,17}' ESCAPE '\\'")
                        .arg(t, interina, Campo);
      perdidos = d.SQLServer
                     ? QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LTRIM(RTRIM(%2)) <> '' AND %3 IS NULL")
                           .arg(t, Campo, interina)
                     : QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TRIM(%2) <> '' AND %3 IS NULL").arg(t, Campo, interina);
    }
    Ejecutar(d.Conexion, copia);
    if (Ejecutar(d.Conexion, perdidos).Filas.value(0).value(0).toLongLong() != 0)
      throw ErrorBaseDatos(QStringLiteral("Valores que no se pueden convertir en ") + Campo);
  } catch (const ErrorBaseDatos&) {
    // The old column stays with its values.
    quitarInterina();
    Aviso("transformar", Campo, d);
    return;
  }
  // 3. The old column dropped (refused for a key column: the old one stays).
  try {
    Ejecutar(d.Conexion, QStringLiteral("ALTER TABLE ") + t +
                             (d.SQLServer ? QStringLiteral(" DROP COLUMN ") : QStringLiteral(" DROP ")) + Campo);
  } catch (const ErrorBaseDatos&) {
    quitarInterina();
    Aviso("transformar", Campo, d);
    return;
  }
  // 4 and 5. The interim column takes the field's name and place.
  try {
    if (d.SQLServer) {
      // sp_rename takes the names as values; both are identifiers.
      d.Conexion->Ejecutar(QStringLiteral("EXEC sp_rename ?, ?, 'COLUMN'"), {t + QLatin1Char('.') + interina, Campo});
    } else {
      Ejecutar(d.Conexion, QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" ALTER ") + interina +
                               QStringLiteral(" TO ") + Campo);
      Ejecutar(d.Conexion, QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" ALTER ") + Campo +
                               QStringLiteral(" POSITION ") + QString::number(Posicion + 1));
    }
  } catch (const std::exception&) {
    if (!d.SQLServer) throw;
    Aviso("transformar", Campo, d);
  }
}

void TAplicacion::BorrarCampoFichero(bool Comun, int N, const QString& Campo) {
  const TDestinoColumna d = Destino(*this, Comun, N);
  ComprobarIdentificadorSQL(Campo);
  Ejecutar(d.Conexion, QStringLiteral("ALTER TABLE ") + d.Tabla +
                           (d.SQLServer ? QStringLiteral(" DROP COLUMN ") : QStringLiteral(" DROP ")) + Campo);
}
