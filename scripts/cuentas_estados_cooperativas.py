"""The cooperatives' statements of recognised income and expense and of
changes in equity of the 2015 abbreviated and PYME forms, in their packs
CUENTAS2015ABREVIADO (install/ZIDUDU/CUENTAS/2015/ABREVIADOCOOPERATIVA/) and
CUENTAS2015PYMECOOP (.../PYMECOOPERATIVA/): the on-screen page and the
template of the abbreviated statement of recognised income and expense,
and the template of each statement of changes in equity, drawn after the
published models. Called by scripts/definiciones-cuentas, whose drawing
helpers it uses (base), after the packs' other files; it adds its own lines
to each folder's SOURCES."""

import os

import cuentas_normal_cooperativa as normal

FUENTE = ("%s: drawn by this program (scripts/definiciones-cuentas and scripts/cuentas_estados_cooperativas.py) "
          "after the published %s models of the annual accounts of cooperatives (Orden EHA/3360/2010, normas sobre "
          "los aspectos contables de las sociedades cooperativas, over the Plan General de Contabilidad, Real "
          "Decreto 1514/2007, third part, and the Plan General de Contabilidad de Pequeñas y Medianas Empresas, "
          "Real Decreto 1515/2007): the statement of changes in equity, its first part (the statement of "
          "recognised income and expense) and its second (the total statement), captions in the published "
          "order; frames, positions and page splits are our own. No page picture is shipped: a picture of the "
          "name the screen or the template gives, placed beside the definition, is drawn under the page.")

# The abbreviated statement of recognised income and expense: the normal
# one without its numbered sub-lines, renumbered; the screen's top of each
# line.
def _ingresos_gastos():
    r, n = [], 0
    for linea, texto, nivel, negrita in normal.INGRESOS_GASTOS:
        if nivel < 2:
            n += 1 if linea else 0
            r.append((n if linea else None, texto, nivel, negrita))
    return r


INGRESOS_GASTOS = _ingresos_gastos()
INGRESOS_GASTOS_ARRIBA = {1: 56, 2: 102, 3: 124, 4: 146, 5: 169, 6: 191, 7: 214, 8: 268, 9: 291, 10: 314, 11: 336,
                          12: 371, 13: 394}


# The total statements of changes in equity: each row with the year item
# its caption names, and the columns of each form.
def _filas_patrimonio(pyme):
    a = [(1, "A) SALDO, FINAL DEL EJERCICIO", "EtiAno1"), (2, "I. Ajustes por cambios de criterio", "EtiAno2"),
         (3, "II. Ajustes por errores", "EtiAno3"), (4, "B) SALDO AJUSTADO, INICIO DEL EJERCICIO", "EtiAno4")]
    if pyme:
        movimientos = [(0, "I. Resultado de la cuenta de pérdidas y ganancias"),
                       (1, "II. Ingresos y gastos reconocidos en patrimonio neto"),
                       (2, "III. Operaciones con socios"), (3, "1. Aumentos de capital"),
                       (4, "2. (-) Reducciones de capital"), (5, "3. Otras operaciones con socios"),
                       (6, "IV. Otras variaciones del patrimonio neto")]
    else:
        movimientos = [(0, "I. Total ingresos y gastos reconocidos"), (1, "II. Operaciones con socios"),
                       (2, "1. Aumentos de capital"), (3, "2. (-) Reducciones de capital"),
                       (4, "3. Otras operaciones con socios"), (5, "III. Otras variaciones del patrimonio neto")]
    n = len(movimientos)
    r = list(a) + [(5 + i, t, None) for i, t in movimientos]
    c = 5 + n
    r += [(c, "C) SALDO, FINAL DEL EJERCICIO", "EtiAno5"), (c + 1, "I. Ajustes por cambios de criterio", "EtiAno6"),
          (c + 2, "II. Ajustes por errores", "EtiAno7"), (c + 3, "D) SALDO AJUSTADO, INICIO DEL EJERCICIO", "EtiAno8")]
    r += [(c + 4 + i, t, None) for i, t in movimientos]
    r += [(c + 4 + n, "E) SALDO, FINAL DEL EJERCICIO", "EtiAno9")]
    return r


def _columnas_patrimonio(pyme):
    r = ["Capital suscrito", "(Capital no exigido)", "Reservas", "Resultados de ejercicios anteriores",
         "Otras aportaciones de socios", "Resultado del ejercicio", "(Retorno cooperativo y remuneración a cuenta)",
         "Fondos capitalizados", "Otros instrumentos de patrimonio"]
    if not pyme:
        r.append("Ajustes por cambios de valor")
    return r + ["Subvenciones, donaciones y legados", "TOTAL"]


def escribir(base, ruta, nombre, pagina, fuente):
    """A definition file: a template (a tuple: informe) or an on-screen
    page."""
    fichero = os.path.join(ruta, nombre + ".JSON")
    if isinstance(pagina, tuple):
        base.escribir_json_informes(fichero, fuente, [pagina])
    else:
        base.escribir_json_pantalla(fichero, fuente, nombre, pagina)


def anadir_fuentes(ruta, fuente, nombres):
    """This module's lines in the folder's SOURCES, after whatever the
    pack's other files wrote there."""
    fichero = os.path.join(ruta, "SOURCES")
    lineas = open(fichero, encoding="utf-8").read().splitlines() if os.path.exists(fichero) else []
    propias = [fuente, "Files: " + ", ".join(n + ".JSON" for n in nombres)]
    lineas = [l for l in lineas if l not in propias] + propias
    with open(fichero, "w", encoding="utf-8") as f:
        f.write("\n".join(lineas) + "\n")


def generar(base):
    ruta = os.path.join(base.CUENTAS, "2015", "ABREVIADOCOOPERATIVA")
    os.makedirs(ruta, exist_ok=True)
    fuente = FUENTE % ("CUENTAS2015ABREVIADO", "abbreviated")
    escribir(base, ruta, "PECPN_A_ABREVIADO",
             normal.pantalla_ingresos_gastos(base, "PECPN_A_ABREVIADO",
                                             "ESTADO ABREVIADO DE INGRESOS Y GASTOS RECONOCIDOS", INGRESOS_GASTOS,
                                             INGRESOS_GASTOS_ARRIBA, (80, 246)), fuente)
    escribir(base, ruta, "ECPN_A_ABREVIADO",
             normal.plantilla_ingresos_gastos(base, "ECPN_A_ABREVIADO", "PNCA1", INGRESOS_GASTOS), fuente)
    escribir(base, ruta, "ECPN_B_ABREVIADO",
             normal.plantilla_rejilla(base, "ECPN_B_ABREVIADO",
                                      "ESTADO TOTAL DE CAMBIOS EN EL PATRIMONIO NETO", "PNCA2",
                                      _filas_patrimonio(False), _columnas_patrimonio(False)), fuente)
    anadir_fuentes(ruta, fuente, ["PECPN_A_ABREVIADO", "ECPN_A_ABREVIADO", "ECPN_B_ABREVIADO"])
    ruta = os.path.join(base.CUENTAS, "2015", "PYMECOOPERATIVA")
    os.makedirs(ruta, exist_ok=True)
    fuente = FUENTE % ("CUENTAS2015PYMECOOP", "PYME")
    escribir(base, ruta, "ECPN_B_PYME",
             normal.plantilla_rejilla(base, "ECPN_B_PYME",
                                      "ESTADO TOTAL DE CAMBIOS EN EL PATRIMONIO NETO", "PNCP",
                                      _filas_patrimonio(True), _columnas_patrimonio(True)), fuente)
    anadir_fuentes(ruta, fuente, ["ECPN_B_PYME"])
